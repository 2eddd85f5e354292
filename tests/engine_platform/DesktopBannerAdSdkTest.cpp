/*
 * Drives the desktop banner SDK through its events and its list of visible banners. Each test
 * hooks a listener to the SDK, moves time on with Tick, and reads the notes through Take, which
 * flushes the SDK first. The notes sit behind a mutex because events may arrive on another thread.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/DesktopBannerAdSdk.h"
#include "engine/platform/Screen.h"

namespace {

using engine::DesktopBannerAdSdk;

struct BannerListener {
    explicit BannerListener(DesktopBannerAdSdk& sdk) {
        sdk.loaded += [this](const std::string& p) { Note("loaded " + p); };
        sdk.loadFailed += [this](const std::string& p, const engine::BannerError&) { Note("failed " + p); };
        sdk.impression += [this](const std::string& p) { Note("impression " + p); };
        sdk.clicked += [this](const std::string& p) { Note("clicked " + p); };
    }
    void Note(std::string what) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(what));
    }
    std::vector<std::string> Take(DesktopBannerAdSdk& sdk) {
        // Without the flush, an event raised by the call just tested could be missing here and
        // turn up in the next Take.
        sdk.Flush();
        std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }
    std::mutex mutex;
    std::vector<std::string> events;
};

TEST(DesktopBannerAdSdk, ABannerIsABarAtTheBottomOnceLoadedAndShown) {
    engine::Screen::SetSize(1080, 1920);
    DesktopBannerAdSdk sdk;
    BannerListener listener(sdk);
    bool started = false;
    sdk.Init("app", "key", {[&] { started = true; }, {}});
    sdk.Flush();
    EXPECT_TRUE(started);
    sdk.LoadBanner("b", engine::BannerLoadOptions{1080, 168, 1080, engine::BannerOrientation::Portrait});
    // Asked for before the load is done, this show is remembered: the Tick below yields the load
    // and then the impression.
    sdk.ShowBannerAtBottom("b");
    EXPECT_TRUE(sdk.visible().empty()) << "nothing shows before the load";
    sdk.Tick(1.0);
    EXPECT_EQ(listener.Take(sdk), (std::vector<std::string>{"loaded b", "impression b"}));
    ASSERT_EQ(sdk.visible().size(), 1u);
    // A y of 0 is the bottom edge, so the bar covers heights 0 to 168.
    EXPECT_EQ(sdk.visible()[0].rect, engine::Rect(0.f, 0.f, 1080.f, 168.f));
    sdk.Click("b");
    EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"clicked b"});
    sdk.HideBanner("b");
    EXPECT_TRUE(sdk.visible().empty());
    sdk.ShowBanner("b");
    EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"impression b"});
    sdk.ShowBannerAt("b", engine::Rect(0.f, 800.f, 1080.f, 255.f));
    EXPECT_EQ(sdk.visible()[0].rect, engine::Rect(0.f, 800.f, 1080.f, 255.f));
    // The screen size is global and would otherwise carry over into later tests.
    engine::Screen::Reset();
}

TEST(DesktopBannerAdSdk, LoadsFailBeforeAStart) {
    DesktopBannerAdSdk sdk;
    BannerListener listener(sdk);
    std::string failure;
    sdk.Init("", "", {{}, [&](const std::string& message) { failure = message; }});
    sdk.LoadBanner("b", {});
    sdk.Tick(5);
    EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"failed b"});
    EXPECT_FALSE(failure.empty());
}

}  // namespace
