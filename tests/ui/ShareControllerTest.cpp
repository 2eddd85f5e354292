/*
 * Checks when a share starts, when it ends and what reaches the share sheet, using a sheet that
 * only records its text. MakeController loads a scene with a controller and a share button, after
 * which the static ShareMessage acts on that controller. The sheet opens at the end of the frame,
 * and the controller stays busy until a second has passed and the application has the focus. The
 * last test leaves the fixture aside and checks the desktop sheet with its own clipboard writer
 * and device services.
 */
#include "ui/ShareController.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/TestDeviceServices.h"
#include "tests/ui/UiFixture.h"
#include "ui/IShareSheet.h"

using namespace Kestrune;
using engine::GameObject;

namespace {

// Writes into a vector owned by the fixture, so it must be taken out of ShareSheet before the
// fixture is destroyed; TearDown does this.
class RecordingSheet final : public IShareSheet {
public:
    explicit RecordingSheet(std::vector<std::string>* record) : shared(record) {}
    void ShareText(const std::string& text) override { shared->push_back(text); }
    std::vector<std::string>* shared;
};

class ShareControllerTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Focus is state of the whole process, and several tests change it, so it is reset both
        // before and after each test.
        engine::Application::Reset();
        ShareSheet::Set(std::make_unique<RecordingSheet>(&shared));
    }
    void TearDown() override {
        UiFixture::TearDown();
        ShareSheet::Set(nullptr);
        engine::Application::Reset();
    }
    ShareController& MakeController(bool enabled) {
        // Loading the scene again replaces the previous controller, so a reference from an earlier
        // call must not be used afterwards.
        engine::SceneManager::Register("Share", [enabled] {
            auto& controller = GameObject::Create("Share").AddComponent<ShareController>();
            controller.shareData.isShareEnabled = enabled;
            controller.shareData.shareMessageAndroid = "Play with me";
            GameObject::Create("Share Button").AddComponent<ShareButton>();
        });
        engine::SceneManager::LoadSceneNow("Share");
        return *ShareController::Instance();
    }
    // Relies on Find returning null for a hidden button as well as for one that does not exist.
    static bool ButtonShown() { return GameObject::Find("Share Button") != nullptr; }

    std::vector<std::string> shared;
};

TEST_F(ShareControllerTest, TwoQuickPressesOpenOneSheet) {
    ShareController& controller = MakeController(true);
    EXPECT_TRUE(ButtonShown());
    ShareController::ShareMessage();
    ShareController::ShareMessage();
    EXPECT_TRUE(shared.empty()) << "the sheet opens at the end of the frame";
    Frames(1);
    // The share is still being processed, so this press is dropped and not kept for later. After 5
    // frames (0.625 s) there is still one text, and after 10 (1.25 s) the controller accepts a new
    // share.
    ShareController::ShareMessage();
    Frames(4);
    EXPECT_EQ(shared, std::vector<std::string>{"Play with me"});
    EXPECT_TRUE(controller.IsProcessing());
    Frames(5);
    EXPECT_FALSE(controller.IsProcessing());
    ShareController::ShareMessage();
    Frames(1);
    EXPECT_EQ(shared.size(), 2u);
}

TEST_F(ShareControllerTest, ComingBackWithinTheFirstSecondAcceptsTheNextShareAfterIt) {
    ShareController& controller = MakeController(true);
    ShareController::ShareMessage();
    Frames(1);
    engine::Application::NotifyFocus(false);  // The sheet takes the focus.
    Frames(2);
    engine::Application::NotifyFocus(true);
    // The sheet opened at the end of the first frame, so 7 frames, or 0.875 s, have passed since
    // then. Two more go beyond the second.
    Frames(5);
    EXPECT_TRUE(controller.IsProcessing()) << "a second must pass";
    Frames(2);
    EXPECT_FALSE(controller.IsProcessing());
}

TEST_F(ShareControllerTest, TheShareWaitsForTheFocusToComeBack) {
    ShareController& controller = MakeController(true);
    ShareController::ShareMessage();
    Frames(1);
    engine::Application::NotifyFocus(false);
    // 2.5 s are far more than the required second, so only the absent focus keeps the share open,
    // and one frame after its return is enough to end it.
    Frames(20);
    EXPECT_TRUE(controller.IsProcessing());
    engine::Application::NotifyFocus(true);
    Frames(1);
    EXPECT_FALSE(controller.IsProcessing());
}

TEST_F(ShareControllerTest, FocusStartsFromThePlatformState) {
    engine::Application::NotifyFocus(false);
    ShareController& unfocused = MakeController(true);
    EXPECT_FALSE(unfocused.IsFocus());
    // The existing controller is not looked at again. The point is the state that the next one
    // reads when it is created.
    engine::Application::NotifyFocus(true);
    ShareController& focused = MakeController(true);
    EXPECT_TRUE(focused.IsFocus()) << "no focus event is needed before a share can end";
    ShareController::ShareMessage();
    Frames(10);
    EXPECT_FALSE(focused.IsProcessing());
}

TEST_F(ShareControllerTest, SharingOffHidesTheButtonButStillShares) {
    MakeController(false);
    EXPECT_FALSE(ButtonShown());
    // The setting governs the button alone; a direct call still reaches the sheet.
    ShareController::ShareMessage();
    Frames(1);
    EXPECT_EQ(shared.size(), 1u);
}

TEST_F(ShareControllerTest, WithoutAControllerNothingIsShared) {
    engine::Debug::Capture capture;
    ShareController::ShareMessage();
    // A share opens its sheet only at the end of a frame, so without this step the empty list
    // would prove nothing.
    Frames(1);
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

TEST(DesktopShareSheet, CopiesToTheClipboardAndSaysSo) {
    auto services = std::make_unique<engine::TestDeviceServices>();
    // Ownership passes to DeviceServices on the next line, so the raw pointer is taken first. It
    // stays valid until the services are set to null at the end.
    auto* device = services.get();
    engine::DeviceServices::Set(std::move(services));
    std::string clipboard;
    DesktopShareSheet::SetClipboardWriter([&](const std::string& text) {
        clipboard = text;
        return true;
    });
    DesktopShareSheet sheet;
    sheet.ShareText("Play with me");
    EXPECT_EQ(clipboard, "Play with me");
    EXPECT_EQ(device->toasts(), std::vector<std::string>{DesktopShareSheet::COPIED_MESSAGE});

    // Without a writer the text cannot be copied, so there is a warning and the number of toasts
    // stays at 1. This also drops the lambda that refers to the local string.
    DesktopShareSheet::SetClipboardWriter(nullptr);
    engine::Debug::Capture capture;
    sheet.ShareText("Nowhere to go");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(device->toasts().size(), 1u);
    engine::DeviceServices::Set(nullptr);
}

}  // namespace
