/*
 * Binds the generic property tween to single properties of a transform. The accessor structs hold
 * no state: each is a static Get and Set pair, which a case class hands to TweenCaseProperty as a
 * template argument, so the property is chosen at compile time. The transform itself is what the
 * cases share, since a value set by one is what the next Get reads back. Only the last case class
 * adds behaviour of its own, a Validate that the scheduler's step can consult before it advances
 * the case.
 */
#pragma once
// Cases that move, turn and scale a scene object through one property of its transform. A one-axis
// case reads the other components at every step, so cases on different axes run side by side.
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "tween/TweenCaseProperty.h"

namespace Kestrune {
namespace transform_property {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Set writes all three components, so it also replaces what a one-axis Set wrote to the same
// object earlier in the pass.
struct Position {
    static Vector3 Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
};
// Axis is 0, 1 or 2 for x, y or z. From (1, 2, 3), Set of 5 on axis 0 writes (5, 2, 3); a
// following Set of 9 on axis 2 reads that 5 back and writes (5, 2, 9).
template <int Axis>
struct PositionAxis {
    static float Get(const Transform& t) { return t.position()[Axis]; }
    static void Set(Transform& t, float v) {
        // Read afresh for each write: a copy kept from an earlier step would undo moves made on
        // the other axes since.
        Vector3 p = t.position();
        p[Axis] = v;
        t.SetPosition(p);
    }
};
// Measured from the parent: under an unrotated, unscaled parent at (10, 0, 0), a local x of 2
// stands at world x 12.
struct LocalPosition {
    static Vector3 Get(const Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
};
// The axis is the parent's, so under a turned parent one component can move the object along
// several world axes.
template <int Axis>
struct LocalPositionAxis {
    static float Get(const Transform& t) { return t.localPosition()[Axis]; }
    static void Set(Transform& t, float v) {
        Vector3 p = t.localPosition();
        p[Axis] = v;
        t.SetLocalPosition(p);
    }
};
struct Scale {
    static Vector3 Get(const Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
};
template <int Axis>
struct ScaleAxis {
    static float Get(const Transform& t) { return t.localScale()[Axis]; }
    static void Set(Transform& t, float v) {
        Vector3 s = t.localScale();
        s[Axis] = v;
        t.SetLocalScale(s);
    }
};
// A quaternion holds an orientation and no count of turns: 370 degrees about an axis ends where 10
// does.
struct Rotation {
    static Quaternion Get(const Transform& t) { return t.rotation(); }
    static void Set(Transform& t, const Quaternion& q) { t.SetRotation(q); }
};
struct LocalRotation {
    static Quaternion Get(const Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }
};
// Euler angles are interpolated as plain numbers: 350 to -10 turns a whole turn back.
struct EulerAngles {
    static Vector3 Get(const Transform& t) { return t.eulerAngles(); }
    static void Set(Transform& t, const Vector3& v) { t.SetEulerAngles(v); }
};
struct LocalEulerAngles {
    static Vector3 Get(const Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
};

}  // namespace transform_property

// TValue must fit what Property's Get returns and its Set takes: float for the axis accessors,
// Vector3 or Quaternion for the whole ones.
template <class TValue, class Property>
using TweenCaseTransformProperty = TweenCaseProperty<engine::Transform, TValue, Property>;

class TweenCaseTransfomPosition final
    : public TweenCaseTransformProperty<engine::Vector3, transform_property::Position> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomPositionX final
    : public TweenCaseTransformProperty<float, transform_property::PositionAxis<0>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomPositionY final
    : public TweenCaseTransformProperty<float, transform_property::PositionAxis<1>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomPositionZ final
    : public TweenCaseTransformProperty<float, transform_property::PositionAxis<2>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomLocalMove final
    : public TweenCaseTransformProperty<engine::Vector3, transform_property::LocalPosition> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomLocalPositionX final
    : public TweenCaseTransformProperty<float, transform_property::LocalPositionAxis<0>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomLocalPositionY final
    : public TweenCaseTransformProperty<float, transform_property::LocalPositionAxis<1>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomLocalPositionZ final
    : public TweenCaseTransformProperty<float, transform_property::LocalPositionAxis<2>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomScale final
    : public TweenCaseTransformProperty<engine::Vector3, transform_property::Scale> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomScaleX final
    : public TweenCaseTransformProperty<float, transform_property::ScaleAxis<0>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomScaleY final
    : public TweenCaseTransformProperty<float, transform_property::ScaleAxis<1>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomScaleZ final
    : public TweenCaseTransformProperty<float, transform_property::ScaleAxis<2>> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomRotateQuaternion final
    : public TweenCaseTransformProperty<engine::Quaternion, transform_property::Rotation> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomLocalRotate final
    : public TweenCaseTransformProperty<engine::Quaternion, transform_property::LocalRotation> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
class TweenCaseTransfomRotateAngle final
    : public TweenCaseTransformProperty<engine::Vector3, transform_property::EulerAngles> {
public:
    using TweenCaseProperty::TweenCaseProperty;
};
// Ends, without its end value, once its object is deactivated.
class TweenCaseTransfomLocalRotateAngle final
    : public TweenCaseTransformProperty<engine::Vector3, transform_property::LocalEulerAngles> {
public:
    using TweenCaseProperty::TweenCaseProperty;
    // On false the scheduler kills the case before NextState and Invoke, so its completion does
    // not run. That test comes ahead of the pause test, so a paused case ends as well and does not
    // wait for the object to be active again.
    bool Validate() override {
        engine::GameObject* object = parentObject.get();
        // The null test comes first because activeSelf is called through the pointer; a case with
        // no parentObject therefore counts as invalid.
        return object && tweenObject.alive() && object->activeSelf();
    }
};

}  // namespace Kestrune
