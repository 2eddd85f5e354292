#pragma once
// A timeline of value steps, pauses and callbacks played as one tween: killing its handle stops
// every step at once, and a destroyed target ends it silently like any tween.
#include <vector>

#include "engine/tweenlib/ValueTween.h"

namespace engine::tweenlib {

class Sequence {
public:
    // A step that starts when the previous one ends.
    Sequence& Append(float from, float to, float duration, ValueTween::UpdateFn onUpdate,
                     Ease ease = Ease::Linear);
    // A step that starts with the previous one.
    Sequence& Join(float from, float to, float duration, ValueTween::UpdateFn onUpdate,
                   Ease ease = Ease::Linear);
    Sequence& AppendInterval(float seconds);
    // Runs at the point reached so far.
    Sequence& AppendCallback(ValueTween::CompleteFn callback);

    float Duration() const { return end_; }
    // Starts the timeline; its first values come with the next frame's step.
    TweenHandle Play();

private:
    struct Step {
        float start = 0;
        float duration = 0;
        float from = 0, to = 0;
        Ease ease = Ease::Linear;
        ValueTween::UpdateFn onUpdate;
        ValueTween::CompleteFn callback;
    };

    std::vector<Step> steps_;
    float lastStart_ = 0;
    float end_ = 0;
};

// Offsets that shake around zero: `vibrato` swings per second along `strength` (x, y, z), each swing
// turned by up to `randomness` degrees in the x-y plane; with `fadeOut` they shrink to nothing.
// The last offset is exactly zero.
struct ShakeOffset {
    float x = 0, y = 0, z = 0;
};
TweenHandle Shake(float duration, ShakeOffset strength, int vibrato, float randomness, bool fadeOut,
                  std::function<void(ShakeOffset offset)> onUpdate);

}  // namespace engine::tweenlib
