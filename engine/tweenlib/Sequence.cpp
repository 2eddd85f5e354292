/*
 * Builds a timeline from steps with absolute start times and plays it through one linear tween
 * whose value is the clock in seconds. The builder methods move two cursors, the end of the
 * timeline and the start of the latest step, and Play hands the collected steps to the tween's
 * update function. Shake uses the same tween runner, but computes its offsets from a table of
 * random turns.
 */
#include "engine/tweenlib/Sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"

namespace engine::tweenlib {

Sequence& Sequence::Append(float from, float to, float duration, ValueTween::UpdateFn onUpdate, Ease ease) {
    Step step;
    step.start = end_;
    step.duration = std::max(0.f, duration);
    step.from = from;
    step.to = to;
    step.ease = ease;
    step.onUpdate = std::move(onUpdate);
    // Remembered so that a following Join starts together with this step.
    lastStart_ = step.start;
    end_ = step.start + step.duration;
    steps_.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::Join(float from, float to, float duration, ValueTween::UpdateFn onUpdate, Ease ease) {
    Step step;
    step.start = lastStart_;
    step.duration = std::max(0.f, duration);
    step.from = from;
    step.to = to;
    step.ease = ease;
    step.onUpdate = std::move(onUpdate);
    // A joined step can lengthen the timeline but not shorten it: after an Append of 2 s, a Join
    // of 0.5 s leaves the end at 2, a Join of 3 s moves it to 3.
    end_ = std::max(end_, step.start + step.duration);
    steps_.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(0.f, seconds);
    // A Join after a pause starts where the pause ends, not with the step before it.
    lastStart_ = end_;
    return *this;
}

Sequence& Sequence::AppendCallback(ValueTween::CompleteFn callback) {
    Step step;
    step.start = end_;
    step.callback = std::move(callback);
    lastStart_ = end_;
    steps_.push_back(std::move(step));
    return *this;
}

TweenHandle Sequence::Play() {
    struct State {
        std::vector<Step> steps;
        std::vector<bool> done;
    };
    // Shared, so the steps and their done flags outlive this Sequence and stay the same if the
    // update function is copied.
    auto state = std::make_shared<State>();
    state->steps = std::move(steps_);
    state->done.assign(state->steps.size(), false);
    steps_.clear();
    const float total = end_;
    // The driving tween runs the clock from 0 to the end; each step reads its own part of it.
    return Tweens::To(0.f, total, total, [state, total](float clock) {
        for (std::size_t i = 0; i < state->steps.size(); ++i) {
            if (state->done[i]) continue;
            const Step& step = state->steps[i];
            // At the final clock value no step is held back, so a start time equal to the total
            // still runs.
            if (clock < step.start && clock < total) continue;
            if (step.callback) {
                // Marked before the call, so the callback runs once even if it leads back into
                // this tween.
                state->done[i] = true;
                // Copied: the callback may kill the sequence, which frees nothing it runs on.
                ValueTween::CompleteFn callback = step.callback;
                callback();
                continue;
            }
            const float elapsed = clock - step.start;
            // A frame may jump past the end of a step: with a 2 s step and a clock going from 1.9
            // to 2.1, the step still gets its end value, once, and is then left alone.
            const bool finished = elapsed >= step.duration || clock >= total;
            const float t = finished || step.duration <= 0 ? 1.f : elapsed / step.duration;
            const float eased = Evaluate(step.ease, t);
            const float value = eased >= 1.f ? step.to : step.from + (step.to - step.from) * eased;
            if (finished) state->done[i] = true;
            if (step.onUpdate) step.onUpdate(value);
        }
    });
}

TweenHandle Shake(float duration, ShakeOffset strength, int vibrato, float randomness, bool fadeOut,
                  std::function<void(ShakeOffset offset)> onUpdate) {
    // At least one swing, which keeps the table below non-empty: 0.5 s at a vibrato of 10 gives 5
    // swings, a vibrato of 0 gives 1.
    const int swings =
        std::max(1, static_cast<int>(std::lround(std::max(0.f, duration) * static_cast<float>(vibrato))));
    // One turn per swing, drawn up front so the shake is the same whatever the frame rate.
    auto turns = std::make_shared<std::vector<float>>();
    for (int i = 0; i < swings; ++i)
        turns->push_back(randomness > 0 ? Random::Range(-randomness, randomness) * 3.14159265f / 180.f : 0.f);
    return Tweens::To(0.f, 1.f, duration, [=](float t) {
        if (!onUpdate) return;
        // The sine at the end is only nearly zero in floating point, so the resting offset is sent
        // explicitly.
        if (t >= 1.f) {
            onUpdate({});
            return;
        }
        const float phase = t * static_cast<float>(swings);
        // The whole part of the phase picks the turn: t = 0.5 with 5 swings gives phase 2.5 and
        // turn 2. The cap covers a product that rounds up to the swing count.
        const auto swing = std::min(static_cast<std::size_t>(phase), turns->size() - 1);
        // Each swing is one full sine period, so the wave is about zero where the turn changes and
        // the offset does not jump there.
        const float wave = std::sin(phase * 2.f * 3.14159265f) * (fadeOut ? 1.f - t : 1.f);
        const float angle = (*turns)[swing];
        const float c = std::cos(angle), s = std::sin(angle);
        onUpdate({(strength.x * c - strength.y * s) * wave, (strength.x * s + strength.y * c) * wave,
                  strength.z * wave});
    });
}

}  // namespace engine::tweenlib
