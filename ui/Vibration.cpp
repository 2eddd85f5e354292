/*
 * Forwards static calls to one shared vibrator, created on first use, after dropping empty
 * requests.
 */
#include "ui/Vibration.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace Kestrune {

namespace {
// Returns the owning pointer by reference so that SetVibrator can replace it.
std::unique_ptr<IVibrator>& Installed() {
    static std::unique_ptr<IVibrator> vibrator = std::make_unique<DesktopVibrator>();
    return vibrator;
}
}  // namespace

void DesktopVibrator::Dropped() {
    // Logs once per object, however many calls are dropped.
    if (logged_) return;
    logged_ = true;
    engine::Debug::Log("Vibration: this device has no vibrator; vibrations are ignored");
}

void Vibration::Vibrate() {
    Vibrator().VibrateDefault();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    // A duration of 0 or -5 stops here and does not cancel a running vibration.
    if (milliseconds <= 0) return;
    Vibrator().Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (pattern.empty()) return;
    Vibrator().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    Vibrator().Cancel();
}

bool Vibration::HasVibrator() {
    return Vibrator().HasVibrator();
}

bool Vibration::IsOnMobile() {
    const std::string platform = engine::Application::platform();
    return platform == "Android" || platform == "IPhonePlayer";
}

void Vibration::SetVibrator(std::unique_ptr<IVibrator> vibrator) {
    // The slot is never left null, since Vibrator() dereferences it. The old object is destroyed,
    // so references to it end here.
    Installed() = vibrator ? std::move(vibrator) : std::make_unique<DesktopVibrator>();
}

IVibrator& Vibration::Vibrator() {
    return *Installed();
}

}  // namespace Kestrune
