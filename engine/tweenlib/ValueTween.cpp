/*
 * Runs the live float tweens from one engine hook after each Update. Tweens::To puts a tween in a
 * shared list and installs the hook on first use; StepAll then advances each tween, which eases
 * its elapsed time into a value and passes it to the update function. Killed or finished tweens
 * just become inactive and leave the list at the end of a step. The list shares ownership, so a
 * caller may drop its handle and the tween plays on.
 */
#include "engine/tweenlib/ValueTween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine::tweenlib {
namespace {

struct Runner {
    std::vector<TweenHandle> tweens;
    bool hooked = false;
};

Runner& Live() {
    static Runner runner;
    return runner;
}

void EnsureHooked() {
    Runner& runner = Live();
    // The flag outlives KillAll, which clears the tweens only; a second hook would step each tween
    // twice per frame.
    if (runner.hooked) return;
    runner.hooked = true;
    Engine::AddHook(FramePhase::AfterUpdate,
                    [] { Tweens::StepAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCubic:
            return tweeny::easing::cubicOut.run(t, 0.f, 1.f);
        case Ease::OutElastic:
            return tweeny::easing::elasticOut.run(t, 0.f, 1.f);
        case Ease::InOutSine:
            return tweeny::easing::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InOutQuad:
            return tweeny::easing::quadraticInOut.run(t, 0.f, 1.f);
    }
    return t;
}

ValueTween::ValueTween(float from, float to, float duration, UpdateFn onUpdate)
    : from_(from), to_(to), duration_(std::max(0.f, duration)), onUpdate_(std::move(onUpdate)) {}

ValueTween& ValueTween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

ValueTween& ValueTween::SetLoops(int loops, LoopType type) {
    // Zero loops counts as one pass; negative counts are kept and mean endless.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

ValueTween& ValueTween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

ValueTween& ValueTween::OnComplete(CompleteFn onComplete) {
    onComplete_ = std::move(onComplete);
    return *this;
}

ValueTween& ValueTween::SetTarget(Object* target) {
    target_ = target;
    // Kept apart from the reference, which reads as null both when no target was given and when
    // the target was destroyed.
    hasTarget_ = target != nullptr;
    return *this;
}

void ValueTween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        if (onUpdate_) onUpdate_(to_);
        Finish();
        return;
    }
    active_ = false;
}

void ValueTween::Finish() {
    // Inactive before the callback runs, so a Kill from inside it does nothing.
    active_ = false;
    completed_ = true;
    // Moved out first: the callback may start a new tween that replaces this one's owner.
    CompleteFn done = std::move(onComplete_);
    if (done) done();
}

void ValueTween::Step(float scaled, float unscaled) {
    if (!active_) return;
    if (hasTarget_ && !target_) {
        active_ = false;
        return;
    }
    elapsed_ += unscaled_ ? unscaled : scaled;
    // One long frame can cover several passes. With a duration of 1, three loops and 2.5 s
    // elapsed, this sends the end values of passes 0 and 1, then pass 2 at t = 0.5.
    while (active_) {
        const bool passDone = elapsed_ >= duration_;
        const float t = passDone || duration_ <= 0.f ? 1.f : elapsed_ / duration_;
        // Odd passes of a yo-yo swap the ends: from 0 to 10, pass 1 at an eased 0.25 gives 10 + (0
        // - 10) * 0.25 = 7.5.
        const bool backwards = loopType_ == LoopType::Yoyo && (pass_ % 2 == 1);
        const float eased = Evaluate(ease_, t);
        // The ends are the exact values, never a computed neighbour of them.
        const float value = eased >= 1.f   ? (backwards ? from_ : to_)
                            : eased <= 0.f ? (backwards ? to_ : from_)
                            : backwards    ? to_ + (from_ - to_) * eased
                                           : from_ + (to_ - from_) * eased;
        if (onUpdate_) onUpdate_(value);
        // The update function may have killed the tween; it then ends here without completing.
        if (!passDone || !active_) return;
        ++pass_;
        if (loops_ > 0 && pass_ >= loops_) {
            Finish();
            return;
        }
        // Subtracted rather than reset, so the time beyond the end counts towards the next pass.
        elapsed_ -= duration_;
        // A zero-length loop would spin here for ever.
        if (duration_ <= 0.f) return;
    }
}

TweenHandle Tweens::To(float from, float to, float duration, ValueTween::UpdateFn onUpdate) {
    EnsureHooked();
    auto tween = std::make_shared<ValueTween>(from, to, duration, std::move(onUpdate));
    Live().tweens.push_back(tween);
    return tween;
}

TweenHandle Tweens::DelayedCall(float seconds, ValueTween::CompleteFn callback) {
    // Has no update function; it serves as a timer whose completion makes the call.
    TweenHandle tween = To(0.f, 1.f, seconds, nullptr);
    tween->OnComplete(std::move(callback));
    return tween;
}

void Tweens::Kill(TweenHandle& tween, bool complete) {
    if (tween) tween->Kill(complete);
    tween.reset();
}

void Tweens::StepAll(float scaled, float unscaled) {
    std::vector<TweenHandle>& tweens = Live().tweens;
    // Indexed, up to the count at the start: callbacks may start tweens (which wait a frame).
    const std::size_t count = tweens.size();
    // The second bound matters when a callback empties the list through KillAll.
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        // Copied, because a callback may reallocate or clear the list while this tween is still
        // stepping.
        TweenHandle tween = tweens[i];
        tween->Step(scaled, unscaled);
    }
    // Removed after the walk, so that indices stay valid during it.
    std::erase_if(tweens, [](const TweenHandle& tween) { return !tween->IsActive(); });
}

std::size_t Tweens::ActiveCount() {
    // Tweens killed since the last step are still listed, so the active ones are counted instead
    // of taking the list's size.
    return static_cast<std::size_t>(
        std::count_if(Live().tweens.begin(), Live().tweens.end(),
                      [](const TweenHandle& tween) { return tween->IsActive(); }));
}

void Tweens::KillAll() {
    // Deactivated as well as dropped, so handles held elsewhere also read as inactive.
    for (const TweenHandle& tween : Live().tweens) tween->Kill(false);
    Live().tweens.clear();
}

}  // namespace engine::tweenlib
