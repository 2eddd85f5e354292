/*
 * Turns timers, waits, value feeds and frame delays into cases that can be stepped through one
 * interface. Invoke handles a step in progress, passing on an eased value or testing a condition,
 * while DefaultComplete delivers the exact end value or the final callback. None of these cases
 * has a target object that could vanish, so Validate holds throughout. The next-frame classes
 * share one base and differ only in the counter they read.
 */
#pragma once
// The cases that the scheduler's own operations build: a timer, a wait-until condition, float and
// colour feeds, a generic value feed and next-frame calls.
#include <functional>

#include "engine/core/Color.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class TweenCaseCondition;

using TweenFloatCallback = std::function<void(float value)>;
using TweenColorCallback = std::function<void(const engine::Color& color)>;
using TweenConditionCallback = std::function<void(TweenCaseCondition& tweenCase)>;

// Does nothing each step: a delayed call is its completion callback.
class TweenCaseDefault final : public TweenCase {
public:
    TweenCaseDefault() { needsValidation_ = false; }
    bool Validate() override { return true; }
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

// Asks its callback each step; the callback completes the case when its condition holds.
class TweenCaseCondition final : public TweenCase {
public:
    explicit TweenCaseCondition(TweenConditionCallback callback_) : callback(std::move(callback_)) {
        needsValidation_ = false;
    }
    TweenConditionCallback callback;
    bool Validate() override { return true; }
    // Calling Complete on the passed case only raises flags; its completion callbacks run later,
    // from RunCompletion.
    void Invoke(float) override {
        if (callback) callback(*this);
    }
    void DefaultComplete() override {}
};

class TweenCaseFloat final : public TweenCase {
public:
    TweenCaseFloat(float startValue_, float resultValue_, TweenFloatCallback callback_)
        : startValue(startValue_), resultValue(resultValue_), callback(std::move(callback_)) {
        needsValidation_ = false;
        // The pass steps a flagged case inline, so a change to the formula in Invoke has to be
        // matched there.
        isFloatFeed_ = true;
    }
    float startValue;
    float resultValue;
    TweenFloatCallback callback;
    bool Validate() override { return true; }
    void Invoke(float) override {
        // Eased progress is not clamped, so an overshooting curve goes past the end: from 10 to
        // 20, progress 0.5 gives 15 and 1.1 gives 21.
        if (callback) callback(startValue + (resultValue - startValue) * Interpolate(state));
    }
    // Passes resultValue itself, since the formula can miss it by a rounding error and a custom
    // curve need not end at 1.
    void DefaultComplete() override {
        if (callback) callback(resultValue);
    }
};

class TweenCaseColor final : public TweenCase {
public:
    TweenCaseColor(const engine::Color& startValue_, const engine::Color& resultValue_,
                   TweenColorCallback callback_)
        : startValue(startValue_), resultValue(resultValue_), callback(std::move(callback_)) {
        needsValidation_ = false;
    }
    engine::Color startValue;
    engine::Color resultValue;
    TweenColorCallback callback;
    bool Validate() override { return true; }
    void Invoke(float) override {
        // Unclamped like the float feed, so an overshooting easing can go beyond either colour.
        if (callback) callback(engine::Color::LerpUnclamped(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override {
        if (callback) callback(resultValue);
    }
};

// Feeds start, end and the eased progress to its action; the last call passes exactly 1.
template <class T>
class TweenCaseAction final : public TweenCase {
public:
    using Action = std::function<void(const T& start, const T& result, float progress)>;
    TweenCaseAction(Action action_, const T& startValue_, const T& resultValue_)
        : action(std::move(action_)), startValue(startValue_), resultValue(resultValue_) {
        this->needsValidation_ = false;
    }
    Action action;
    T startValue;
    T resultValue;
    bool Validate() override { return true; }
    void Invoke(float) override {
        if (action) action(startValue, resultValue, Interpolate(state));
    }
    void DefaultComplete() override {
        if (action) action(startValue, resultValue, 1.0f);
    }
};

// Completes once its kind's pass counter reaches the frame recorded at its start.
class TweenCaseNextFrame : public TweenCase {
public:
    // tweenType keeps its PerFrame default here, so a case that counts another kind's passes needs
    // SetType before it starts to be stepped by that kind.
    TweenCaseNextFrame(TweenCallback callback_, int framesOffset_)
        : callback(std::move(callback_)), framesOffset(framesOffset_) {}
    TweenCallback callback;
    int resultFrame = 0;
    int framesOffset = 0;

    bool Validate() override { return true; }
    void Invoke(float) override {
        // Complete only marks the case; the callback runs from DefaultComplete, ahead of those
        // added with OnComplete.
        if (CheckFrameState()) Complete();
    }
    void DefaultComplete() override {
        if (callback) callback();
    }
    // The derived classes test for at or past the target, not equality, so a missed frame cannot
    // leave the case waiting forever.
    virtual bool CheckFrameState() = 0;
};

class TweenCaseUpdateNextFrame final : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;
    std::shared_ptr<TweenCase> StartTween() override;
    bool CheckFrameState() override;
};

class TweenCaseFixedStepNextFrame final : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;
    std::shared_ptr<TweenCase> StartTween() override;
    bool CheckFrameState() override;
};

class TweenCaseLateFrameNextFrame final : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;
    std::shared_ptr<TweenCase> StartTween() override;
    bool CheckFrameState() override;
};

}  // namespace Kestrune
