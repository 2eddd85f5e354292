#pragma once
// Static bridge to the device's vibrator. Every call goes to the installed IVibrator; the desktop one
// drops it.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/IVibrator.h"

namespace Kestrune {

class Vibration {
public:
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator();
    // True on the phone platforms the game was made for.
    static bool IsOnMobile();

    // Null goes back to the desktop vibrator.
    static void SetVibrator(std::unique_ptr<IVibrator> vibrator);
    static IVibrator& Vibrator();
};

}  // namespace Kestrune
