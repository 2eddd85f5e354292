/*
 * Implements the handle side of a case: chainable setters, the start that hands it to the
 * scheduler, and the two ways to end it. Complete only raises flags, and RunCompletion later does
 * the final work and runs the callbacks. Kill drops the callbacks and marks the case for removal.
 * Methods that return the case need it to be owned by a shared pointer already.
 */
#include "tween/TweenCase.h"

#include "engine/core/Debug.h"
#include "tween/Tween.h"

namespace Kestrune {

class TweenCase::CurveFunction final : public Ease::EaseFunction {
public:
    // Needs at least one key, which EnableCustomEasing checks before building this.
    explicit CurveFunction(const AnimationCurve& curve) : curve_(curve), end_(curve.keys().back().time) {}
    // Stretches progress over the curve's own time span, taken from its last key: with that key at
    // 2, a p of 0.25 reads the curve at 0.5.
    float operator()(float p) const override { return curve_.Evaluate(end_ * p); }

private:
    AnimationCurve curve_;
    float end_;
};

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Debug::LogError("TweenCase: a case must be made with std::make_shared to be started");
        return nullptr;
    }
    // A case starts once; a killed case never comes back, so its slot can never be claimed twice.
    if (started_ || isKilling) return self;
    started_ = true;
    Tween::AddTween(self, tweenType);
    return self;
}

std::shared_ptr<TweenCase> TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetType(TweenType type) {
    if (!started_) tweenType = type;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type ease) {
    customEase_.reset();
    easingCurve.reset();
    easeFunction = Ease::GetFunction(ease);
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::EnableCustomEasing(const AnimationCurve& curve) {
    if (curve.length() == 0) {
        engine::Debug::LogWarning("TweenCase: a custom easing curve without keys is ignored");
        return shared_from_this();
    }
    easingCurve = curve;
    // easeFunction does not own what it points to, so it must be reassigned whenever customEase_
    // is replaced or reset.
    customEase_ = std::make_unique<CurveFunction>(curve);
    easeFunction = customEase_.get();
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(TweenCallback callback) {
    if (callback) onCompleteCallback.push_back(std::move(callback));
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

std::shared_ptr<TweenCase> TweenCase::Kill() {
    // Keeps the case alive to the end of the method, as clearing the callbacks may release other
    // owners of it.
    auto self = shared_from_this();
    if (isKilling) return self;
    isActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
    // Killed callbacks never run; dropping them also frees what they hold (a collection, a target).
    onCompleteCallback.clear();
    return self;
}

std::shared_ptr<TweenCase> TweenCase::Complete() {
    if (isKilling) return shared_from_this();
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
    return shared_from_this();
}

void TweenCase::RunCompletion() {
    if (isKilling) return;
    DefaultComplete();
    // DefaultComplete can run a caller's callback, which may have killed the case.
    if (isKilling) return;
    // The case ends here, so the list can be taken: callbacks may add to it or kill the case.
    TweenCallbackList callbacks = std::move(onCompleteCallback);
    onCompleteCallback.clear();
    // Callbacks added while these run go to the member list and are not reached by this loop.
    const std::size_t count = callbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (isKilling) break;
        callbacks[i]();
    }
}

}  // namespace Kestrune
