#pragma once
// The small value-tween library the reward views animate with: a tween drives one float from a
// start to an end value over a duration with an easing curve, optionally looping (yo-yo), and can be
// killed without completing. Tweens step once per frame after Update, on scaled or real time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine::tweenlib {

enum class Ease { Linear, OutCubic, OutElastic, InOutSine, InOutQuad };
enum class LoopType { Restart, Yoyo };

// The eased fraction of `t` in [0, 1]; exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

class ValueTween {
public:
    using UpdateFn = std::function<void(float value)>;
    using CompleteFn = std::function<void()>;

    ValueTween(float from, float to, float duration, UpdateFn onUpdate);

    ValueTween& SetEase(Ease ease);
    // loops < 0: without end. A yo-yo loop runs back to the start value on every second pass.
    ValueTween& SetLoops(int loops, LoopType type = LoopType::Restart);
    ValueTween& SetUnscaled(bool unscaled);
    ValueTween& OnComplete(CompleteFn onComplete);
    // The tween ends silently (no value, no callback) once the target is destroyed.
    ValueTween& SetTarget(Object* target);

    // Stops the tween; with `complete` the end value is applied and the completion callback runs.
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    bool IsComplete() const { return completed_; }

    // Advances by `scaled` or `unscaled` seconds (the runner calls it once per frame).
    void Step(float scaled, float unscaled);

private:
    void Finish();

    float from_, to_, duration_;
    UpdateFn onUpdate_;
    CompleteFn onComplete_;
    Ease ease_ = Ease::Linear;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    int pass_ = 0;
    float elapsed_ = 0;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    bool active_ = true;
    bool completed_ = false;
};

using TweenHandle = std::shared_ptr<ValueTween>;

class Tweens {
public:
    Tweens() = delete;
    // Starts a tween: its first value comes with the next frame's step.
    static TweenHandle To(float from, float to, float duration, ValueTween::UpdateFn onUpdate);
    // Calls back once after `seconds`; killing the handle cancels the call.
    static TweenHandle DelayedCall(float seconds, ValueTween::CompleteFn callback);
    // Kills a tween when there is one (null is fine) and clears the handle.
    static void Kill(TweenHandle& tween, bool complete = false);
    // One step of every live tween; tweens started meanwhile wait for the next step.
    static void StepAll(float scaled, float unscaled);
    static std::size_t ActiveCount();
    // Drops every tween without callbacks (tests, engine resets).
    static void KillAll();
};

}  // namespace engine::tweenlib
