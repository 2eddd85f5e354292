/*
 * Starts the toast through its start-up module and measures how long its window stays active while
 * the engine is stepped in small fixed ticks. Modules are added to the settings first, then
 * StartUp creates the instance that the static ShowMessage calls reach. TimeShown drives the
 * engine itself, so time passes only while a test steps it. Tests cover duration, interruption by
 * a second message or a tap, panel layout, a scene load, and a missing toast or template.
 */
#include "ui/FloatingMessage.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "engine/ui/EventData.h"
#include "tests/ui/StartupFixture.h"
#include "ui/FloatingMessageInitModule.h"
#include "ui/PointerClickListener.h"
#include "ui/SceneLoaderInitModule.h"

using namespace Kestrune;

namespace {

// 1/32 s: exact in binary, fine enough to time the steps.
constexpr double kTick = 1.0 / 32.0;

class FloatingMessageTest : public ui_test::StartupFixture {
protected:
    // The default template has to be registered before StartUp, when the module builds the toast
    // from it.
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Templates::Register(FloatingMessage::DEFAULT_TEMPLATE, &FloatingMessage::BuildDefaultCanvas);
    }
    void StartToast(bool withLoader = false) {
        settings->AddModule(FloatingMessageInitModule::FromJson(nlohmann::json::object(), "p", "m"));
        if (withLoader) settings->AddModule(std::make_unique<SceneLoaderInitModule>());
        StartUp();
        // A fatal assertion in a helper leaves just the helper; the calling test would carry on.
        ASSERT_NE(FloatingMessage::Instance(), nullptr);
    }
    // Dereferences the instance unchecked, so StartToast must have succeeded first.
    static FloatingMessage& Toast() { return *FloatingMessage::Instance(); }
    static bool Shown() { return Toast().windowRectTransform->gameObject().activeSelf(); }
    // Seconds until the window is hidden again.
    static double TimeShown() {
        int ticks = 0;
        // The limit keeps a toast that never hides from hanging the run: it gives up after 1000 /
        // 32 = 31.25 s, a result far outside the expected times.
        while (Shown() && ticks < 1000) {
            engine::Engine::Step(kTick);
            ++ticks;
        }
        return ticks * kTick;
    }
    static void Tap() {
        engine::PointerEventData data;
        // Calls the listener on the text directly, so no event system or raycast is involved.
        Toast().floatingText->gameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    }
};

TEST_F(FloatingMessageTest, TheModuleBuildsTheToastUnderTheStartUpObject) {
    StartToast();
    EXPECT_EQ(Toast().transform().parent(), &Initialiser::InitialiserObject()->transform());
    EXPECT_FALSE(Shown()) << "the window rests inactive";
}

// The multiplier stretches the whole display: 1.15 s * 2 = 2.3 s. The second message reuses the
// window the first one has hidden, so ShowMessage must reset scale and alpha before the window
// appears again.
TEST_F(FloatingMessageTest, AMessageIsShownForItsStepsTimesTheMultiplier) {
    StartToast();
    struct Case {
        float multiplier;
        double seconds;
    } cases[] = {{1.0f, 1.15}, {2.0f, 2.3}};
    for (const auto& c : cases) {
        FloatingMessage::ShowMessage("Hello", c.multiplier);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Toast().windowRectTransform->localScale(), engine::Vector3::zero);
        EXPECT_EQ(Toast().windowCanvasGroup->alpha(), 1.0f);
        // A callback's next step starts in the pass that ended the last one, so each may end a tick early.
        EXPECT_NEAR(TimeShown(), c.seconds, 4 * kTick) << "multiplier " << c.multiplier;
    }
}

// At time scale 0 a toast on scaled time would never close, and TimeShown would run into its
// limit.
TEST_F(FloatingMessageTest, ToastsRunOnRealTime) {
    StartToast();
    engine::Time::SetTimeScale(0.0f);
    FloatingMessage::ShowMessage("Paused");
    EXPECT_NEAR(TimeShown(), 1.15, 4 * kTick);
}

TEST_F(FloatingMessageTest, TheLatestOfTwoMessagesInOneFrameIsShownInTheOneWindow) {
    StartToast();
    FloatingMessage::ShowMessage("First");
    FloatingMessage::ShowMessage("Second");
    EXPECT_EQ(Toast().floatingText->text(), "Second");
    EXPECT_NEAR(TimeShown(), 1.15, 4 * kTick) << "the first animation was cut off, not added";
}

// After 32 ticks, 1 s of the 2.3 s has passed and about 1.3 s would remain. The tap replaces that
// remainder with a closing step of 0.3 s which the multiplier does not lengthen.
TEST_F(FloatingMessageTest, ATapClosesInAThirdOfASecondWhateverTheMultiplier) {
    StartToast();
    FloatingMessage::ShowMessage("Tap me", 2.0f);
    for (int i = 0; i < 32; ++i) engine::Engine::Step(kTick);  // Into the hold.
    ASSERT_TRUE(Shown());
    Tap();
    EXPECT_NEAR(TimeShown(), 0.3, 2 * kTick);
}

// The text is sized first, with its width capped at maxTextWidth and the rest going into height.
// The panel then takes that size plus a margin of 30 by 25 and the same position. Right after the
// call it still has its old size.
TEST_F(FloatingMessageTest, ThePanelFitsTheTextOneFrameLater) {
    StartToast();
    const std::string message =
        "A message long enough to need a second line on the toast, or even a third one";
    FloatingMessage::ShowMessage(message);
    auto& text = static_cast<engine::RectTransform&>(Toast().floatingText->transform());
    auto& panel = static_cast<engine::RectTransform&>(Toast().panelImage->transform());
    EXPECT_EQ(panel.sizeDelta(), engine::Vector2(100, 100)) << "measured in the next frame, not in the call";
    engine::Engine::Step(kTick);
    EXPECT_LE(text.sizeDelta().x, Toast().maxTextWidth);
    EXPECT_GT(text.sizeDelta().y, 0.0f);
    EXPECT_EQ(panel.sizeDelta(), text.sizeDelta() + engine::Vector2(30, 25));
    EXPECT_EQ(panel.anchoredPosition(), text.anchoredPosition());
}

// StartToast is left out on purpose. The message text goes into the single error line, so it is
// not lost.
TEST_F(FloatingMessageTest, WithoutAToastTheMessageIsLogged) {
    engine::Debug::Capture capture;
    FloatingMessage::ShowMessage("Nobody hears this");
    EXPECT_TRUE(capture.Contains("Nobody hears this"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

// The scene load starts while the toast is visible. The toast must neither vanish with the old
// scene nor have its time stretched, and the new scene is active by the time it closes.
TEST_F(FloatingMessageTest, AToastShownDuringAFadeLoadStillGoesAway) {
    StartToast(true);
    FloatingMessage::ShowMessage("Across the load");
    SceneLoader::LoadScene("A");
    EXPECT_NEAR(TimeShown(), 1.15, 4 * kTick);
    EXPECT_EQ(Active(), "A");
}

TEST_F(FloatingMessageTest, AMissingTemplateIsReported) {
    engine::Debug::Capture capture;
    // The canvas entry replaces the default template name. StartToast cannot be used here because
    // it asserts that an instance exists.
    settings->AddModule(FloatingMessageInitModule::FromJson({{"canvas", "NoSuchCanvas"}}, "p", "m"));
    StartUp();
    EXPECT_EQ(FloatingMessage::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("NoSuchCanvas"));
}

}  // namespace
