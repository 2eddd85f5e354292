#pragma once
// The screen as the game sees it; the back end keeps it current, tests set it.
#include "engine/core/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static ScreenOrientation orientation();
    static Resolution currentResolution();
    static float dpi();
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Set by the back end (window size, display mode) and by tests.
    static void SetSize(int width, int height);
    // A safe area of zero size means the whole screen.
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);
    static void SetRefreshRate(int hertz);
    static void SetDpi(float dpi);
    static void Reset();
};

}  // namespace engine
