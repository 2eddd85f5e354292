#pragma once
// The device's vibrator, behind a seam: the phone build talks to the system service, the desktop has
// none, tests install a recording double.
#include <cstdint>
#include <vector>

namespace Kestrune {

class IVibrator {
public:
    virtual ~IVibrator() = default;
    // The platform's own short buzz.
    virtual void VibrateDefault() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off / on durations; `repeat` is the index to loop from, -1 for once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

// A desktop has no vibrator: every request is dropped, with one info line the first time.
class DesktopVibrator final : public IVibrator {
public:
    void VibrateDefault() override { Dropped(); }
    void Vibrate(std::int64_t /*milliseconds*/) override { Dropped(); }
    void Vibrate(const std::vector<std::int64_t>& /*pattern*/, int /*repeat*/) override { Dropped(); }
    void Cancel() override {}
    bool HasVibrator() const override { return false; }

private:
    void Dropped();
    bool logged_ = false;
};

}  // namespace Kestrune
