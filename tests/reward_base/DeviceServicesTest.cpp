#include <gtest/gtest.h>

#include "RewardTestFixture.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TestWebView.h"

namespace {

class DeviceServicesTest : public RewardTest {};

}  // namespace

TEST_F(DeviceServicesTest, DesktopIdsAreMadeOnceAndKept) {
    engine::DesktopDeviceServices desktop;
    const std::string id = desktop.DeviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(desktop.DeviceId(), id);
    EXPECT_EQ(engine::PlayerPrefs::GetString(engine::DesktopDeviceServices::kDeviceIdKey), id);
    EXPECT_NE(desktop.AdvertisingId(), id);
}

TEST_F(DeviceServicesTest, CountryComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* country;
    };
    for (const Case c :
         {Case{"de_AT.UTF-8", "AT"}, Case{"en_us", "US"}, Case{"C", "US"}, Case{"", "US"}, Case{"pt_", "US"}})
        EXPECT_EQ(engine::DesktopDeviceServices::CountryOfLocale(c.locale), c.country) << c.locale;
}

TEST_F(DeviceServicesTest, OverlayHandsTouchesToItsViewInTheViewsPixels) {
    engine::TestWebView view;
    auto overlay = engine::DesktopDeviceServices().CreateOverlay();
    overlay->Place(100, 120, 400, 600);
    overlay->Attach(&view);
    overlay->DispatchTouch({engine::MotionEvent::kDown, 150, 200});
    overlay->Detach();
    overlay->DispatchTouch({engine::MotionEvent::kUp, 150, 200});
    const auto touches = view.touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].x, 50);
    EXPECT_EQ(touches[0].y, 80);
}

TEST_F(DeviceServicesTest, DesktopWebViewLoadsNothingButReportsTheLoad) {
    auto view = engine::WebViews::Create();
    std::vector<engine::WebViewLoadState> states;
    view->loadProgressChanged.Add([&](const engine::WebViewLoadProgress& p) { states.push_back(p.state); });
    bool ready = false;
    view->Initialize(320, 200, [&](bool ok) { ready = ok; });
    view->LoadUrl("https://example.test/");
    EXPECT_TRUE(ready);
    EXPECT_EQ(states, (std::vector<engine::WebViewLoadState>{engine::WebViewLoadState::Started,
                                                             engine::WebViewLoadState::Finished}));
    EXPECT_EQ(static_cast<engine::DesktopWebView&>(*view).PanelText(), "https://example.test/");
    view->Dispose();
    EXPECT_TRUE(view->IsDisposed());
}

TEST_F(DeviceServicesTest, TestDoubleRecordsToasts) {
    engine::DeviceServices::Get().ShowToast("saved");
    EXPECT_EQ(Device().toasts(), std::vector<std::string>{"saved"});
}
