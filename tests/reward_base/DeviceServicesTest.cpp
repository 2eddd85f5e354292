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

TEST_F(DeviceServicesTest, DesktopWebViewPaintsAFramedPanelWithTheAddress) {
    auto view = engine::WebViews::Create();
    EXPECT_EQ(view->texture(), nullptr) << "no pixels before set-up";
    view->Initialize(320, 200, nullptr);
    const auto texture = view->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 320);
    EXPECT_EQ(texture->height(), 200);
    const engine::Color32 frame = texture->GetPixel32(0, 0), inside = texture->GetPixel32(160, 10);
    EXPECT_NE(frame.r, inside.r) << "the border differs from the panel";
    auto count = [&] {
        int bright = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) bright += texture->GetPixel32(x, y).r > 200;
        return bright;
    };
    const int before = count();
    const auto version = texture->version();
    view->LoadUrl("https://example.test/wall");
    EXPECT_GT(texture->version(), version) << "repainted for the address";
    EXPECT_GT(count(), before) << "the address is written on the panel";
    EXPECT_EQ(view->CreateMaterial()->mainTexture(), texture);
}

TEST_F(DeviceServicesTest, TestDoubleRecordsToasts) {
    engine::DeviceServices::Get().ShowToast("saved");
    EXPECT_EQ(Device().toasts(), std::vector<std::string>{"saved"});
}
