#pragma once
// Unclamped interpolation of every value type the property cases animate, so overshooting easings
// carry the value past the end and back.
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "tween/TweenCase.h"

namespace Kestrune {

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Computed in float and truncated toward zero, as font sizes are.
inline int TweenLerp(int a, int b, float t) {
    return static_cast<int>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
}
inline engine::Vector2 TweenLerp(const engine::Vector2& a, const engine::Vector2& b, float t) {
    return engine::Vector2::LerpUnclamped(a, b, t);
}
inline engine::Vector3 TweenLerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return engine::Vector3::LerpUnclamped(a, b, t);
}
inline engine::Color TweenLerp(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color::LerpUnclamped(a, b, t);
}
// Normalised linear interpolation along the shorter arc.
inline engine::Quaternion TweenLerp(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return engine::Quaternion::LerpUnclamped(a, b, t);
}

// A property case: reads its start from the target at construction through `Property::Get`, writes the
// interpolated value each step and the exact end value at the end through `Property::Set`.
template <class TTarget, class TValue, class Property>
class TweenCaseProperty : public TweenCaseFunction<TTarget, TValue> {
public:
    TweenCaseProperty(TTarget& target, const TValue& resultValue)
        : TweenCaseFunction<TTarget, TValue>(&target, resultValue) {
        this->startValue = Property::Get(target);
        this->parentObject = &target.gameObject();
    }
    bool Validate() override { return this->tweenObject.alive(); }
    void Invoke(float) override {
        if (TTarget* target = this->tweenObject.get())
            Property::Set(*target,
                          TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override {
        if (TTarget* target = this->tweenObject.get()) Property::Set(*target, this->resultValue);
    }
};

}  // namespace Kestrune
