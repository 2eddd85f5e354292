/*
 * Holds one process-wide set of screen values that the setters overwrite and the getters read
 * back, with no checks on what is stored and no locking.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
struct State {
    int width = 540, height = 960;
    Rect safeArea{};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int refreshRate = 60;
    float dpi = 160;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
// Built on first use, so static initialisers elsewhere can already ask for the screen.
State& S() {
    static State state;
    return state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
Rect Screen::safeArea() {
    const State& s = S();
    // Either side at zero or below selects the whole screen, worked out on each call: with the
    // defaults that is 0, 0, 540, 960, and it follows a later SetSize.
    if (s.safeArea.width <= 0 || s.safeArea.height <= 0)
        return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safeArea;
}
ScreenOrientation Screen::orientation() { return S().orientation; }
Resolution Screen::currentResolution() { return {S().width, S().height, S().refreshRate}; }
float Screen::dpi() { return S().dpi; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}
void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
void Screen::SetRefreshRate(int hertz) { S().refreshRate = hertz; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Reset() { S() = State{}; }

}  // namespace engine
