/*
 * Ties tween cases to a RectTransform by handing TweenCaseProperty an accessor type with static
 * Get and Set. The accessor is a template argument, so each property case is an instantiation that
 * only inherits its constructors. The shake stands apart: it derives from TweenCase directly and
 * keeps its own target and start position.
 */
#pragma once
// Cases on a UI element's rectangle: anchored position, one of its axes, size, and a shake.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "tween/TweenCaseProperty.h"

namespace Kestrune {
namespace rect_property {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// x and y are used; z reads as 0.
struct AnchoredPosition {
    static Vector3 Get(const RectTransform& t) {
        return Vector3(t.anchoredPosition().x, t.anchoredPosition().y, 0.0f);
    }
    static void Set(RectTransform& t, const Vector3& v) { t.SetAnchoredPosition(Vector2(v.x, v.y)); }
};
// Axis is the index into the Vector2: 0 for x, 1 for y.
template <int Axis>
struct AnchoredPositionAxis {
    static float Get(const RectTransform& t) { return t.anchoredPosition()[Axis]; }
    static void Set(RectTransform& t, float v) {
        // Reads the present position first and replaces a single component, so the other axis
        // keeps what another case or the layout gave it. Writing 5 on axis 0 turns (3, 7) into (5,
        // 7).
        Vector2 p = t.anchoredPosition();
        p[Axis] = v;
        t.SetAnchoredPosition(p);
    }
};
struct Size {
    static Vector2 Get(const RectTransform& t) { return t.sizeDelta(); }
    static void Set(RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); }
};

}  // namespace rect_property

// Values are Vector3, but z is dropped on writing.
class TweenCaseRectTransformAnchoredPosition final
    : public TweenCaseProperty<engine::RectTransform, engine::Vector3, rect_property::AnchoredPosition> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseRectTransformAnchoredPositionX final
    : public TweenCaseProperty<engine::RectTransform, float, rect_property::AnchoredPositionAxis<0>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseRectTransformAnchoredPositionY final
    : public TweenCaseProperty<engine::RectTransform, float, rect_property::AnchoredPositionAxis<1>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
// Changes sizeDelta through the Size accessor; the local scale is not touched by it.
class TweenCaseRectTransformSizeScale final
    : public TweenCaseProperty<engine::RectTransform, engine::Vector2, rect_property::Size> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};

// Jitters the anchored position inside a disc of radius magnitude × eased progress.
class TweenCaseRectTransformShake final : public TweenCase {
public:
    TweenCaseRectTransformShake(engine::RectTransform& tweenObject_, float magnitude_);
    engine::Ref<engine::RectTransform> tweenObject;
    // Centre of the jitter, taken once in the constructor and restored by DefaultComplete.
    engine::Vector2 startPosition;
    // Largest offset, reached when the eased progress is 1; the shake grows as the case runs.
    float magnitude;

    // The element can go away while the case is running, so the reference is tested instead of
    // assumed.
    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

}  // namespace Kestrune
