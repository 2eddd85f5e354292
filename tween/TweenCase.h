#pragma once
// One running animation, and the handle through which its creator steers it. The scheduler holds a
// started case until the end of the pass after its kill; callers may keep it as long as they like.
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "tween/AnimationCurve.h"
#include "tween/Ease.h"
#include "tween/TweenCallbackList.h"
#include "tween/TweenType.h"

namespace Kestrune {

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    TweenCase();
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Members the pass seldom reads come first, so that the ones it reads every step (from
    // easeFunction on) sit together and next to a derived case's own values.
    engine::Ref<engine::GameObject> parentObject;
    TweenCallbackList onCompleteCallback;
    std::optional<AnimationCurve> easingCurve;

private:
    class CurveFunction;
    std::unique_ptr<Ease::EaseFunction> customEase_;

public:
    int activeId = -1;
    TweenType tweenType = TweenType::PerFrame;
    const Ease::EaseFunction* easeFunction = nullptr;
    float state = 0.0f;
    float delay = 0.0f;  // The duration in seconds
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;

protected:
    // Cleared by cases whose Validate always holds, so the pass skips the call.
    bool needsValidation_ = true;

private:
    friend class Tween;
    friend class TweenCaseFloat;
    // Set by TweenCaseFloat alone: the pass steps it inline instead of through Invoke.
    bool isFloatFeed_ = false;
    bool started_ = false;

public:
    // False ends the case without its end value.
    virtual bool Validate() = 0;
    virtual std::shared_ptr<TweenCase> StartTween();
    // Writes the eased value for the current state.
    virtual void Invoke(float deltaTime) = 0;
    // Writes the exact end value, or does the case's final work.
    virtual void DefaultComplete() = 0;

    std::shared_ptr<TweenCase> SetTime(float newDelay);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool unscaled);
    // Ignored once the case has started: the kind decides which array holds it.
    std::shared_ptr<TweenCase> SetType(TweenType type);
    std::shared_ptr<TweenCase> SetEasing(Ease::Type ease);
    // A curve with no keys keeps the current easing.
    std::shared_ptr<TweenCase> EnableCustomEasing(const AnimationCurve& curve);
    std::shared_ptr<TweenCase> OnComplete(TweenCallback callback);
    // A lambda is kept as it is, without a std::function around it: one that captures little costs
    // no heap block.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> &&
                 !std::is_same_v<std::remove_cvref_t<F>, TweenCallback> && std::is_invocable_v<F&>)
    std::shared_ptr<TweenCase> OnComplete(F&& callback) {
        onCompleteCallback.push_back(InlineCallback(std::forward<F>(callback)));
        return shared_from_this();
    }
    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    std::shared_ptr<TweenCase> Kill();
    std::shared_ptr<TweenCase> Complete();

    float Interpolate(float p) const {
        // Built-in curves are called through their formula: one indirect call instead of two.
        const Ease::EaseFunction* function = easeFunction;
        if (const Ease::EaseFunction::Formula formula = function->formula()) return formula(p);
        return (*function)(p);
    }
    // The scheduler's advance; a duration of 0 or less completes at once.
    void NextState(float deltaTime) {
        if (delay > 0.0f) [[likely]] {
            state = engine::Mathf::Clamp01(state + deltaTime / delay);
        } else {
            state = 1.0f;
        }
        if (state >= 1.0f) [[unlikely]]
            isCompleted = true;
    }

    bool isStarted() const { return started_; }

    // Runs DefaultComplete and the completion callbacks unless the case is killed on the way; a kill
    // from inside any of them stops the rest.
    void RunCompletion();
};

// Base of every property case: a target, the value captured at construction and the end value.
template <class TBaseObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TBaseObject* tweenObject_, const TValue& resultValue_)
        : tweenObject(tweenObject_), resultValue(resultValue_) {}

    engine::Ref<TBaseObject> tweenObject;
    TValue startValue{};
    TValue resultValue{};
};

}  // namespace Kestrune
