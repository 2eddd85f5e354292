/*
 * Evaluates Bezier curves by repeated linear interpolation and flies transforms along cubic arcs.
 * Both tween cases take the start position and the two inner control points once, in the
 * constructor; Invoke then maps the eased state to a point on the curve. The fixed-point case
 * keeps its end, while the follow case reads the target's position again at each step.
 */
#include "tween/Bezier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace Kestrune {

using engine::Vector3;

// Interpolates along a-b and b-c, then between the two results. At t = 0.5 the weights of a, b and
// c are 1/4, 1/2 and 1/4.
Vector3 Bezier::EvaluateQuadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    t = engine::Mathf::Clamp01(t);
    return Vector3::LerpUnclamped(Vector3::LerpUnclamped(a, b, t), Vector3::LerpUnclamped(b, c, t), t);
}

Vector3 Bezier::EvaluateCubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                              float t) {
    // An easing that overshoots, say to 1.1, is cut to 1 here, so a flight does not run past its
    // end point.
    t = engine::Mathf::Clamp01(t);
    return Vector3::LerpUnclamped(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

// The chord is never longer than the curve and the control polygon never shorter, so the mean lies
// between the two bounds. The corners (0,0), (0,1), (1,1), (1,0) give chord 1, polygon 3 and
// result 2.
float Bezier::AproximateLength(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    const float chord = (p3 - p0).magnitude();
    const float polygon = (p1 - p0).magnitude() + (p2 - p1).magnitude() + (p3 - p2).magnitude();
    return (chord + polygon) / 2.0f;
}

float Bezier::AproximateLength(const std::vector<Vector3>& points) {
    if (points.size() < 4) return 0.0f;
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

void Bezier::PlaceKeyPoints(const Vector3& from, const Vector3& to, float upOffset, float rightOffset,
                            Vector3& keyPoint1, Vector3& keyPoint2) {
    const Vector3 direction = to - from;
    // Sideways relative to the flight: the turn that takes forward onto the direction is applied
    // to right. The lift below uses world up instead, whatever the slope.
    const Vector3 right = engine::Quaternion::FromToRotation(Vector3::forward, direction) * Vector3::right;
    const Vector3 n = direction.normalized();
    const Vector3 lift = Vector3::up * upOffset + right * rightOffset;
    // Separate draws in world units, not scaled by the distance, so two flights between the same
    // points take different arcs.
    const float first = engine::Random::Range(-2.0f, 2.0f);
    const float second = engine::Random::Range(-2.0f, 2.0f);
    keyPoint1 = from + lift + n * first;
    keyPoint2 = to + lift + n * second;
}

TweenCaseBezierTransfomPosition::TweenCaseBezierTransfomPosition(engine::Transform& tweenObject_,
                                                                 const Vector3& resultValue_, float upOffset,
                                                                 float rightOffset)
    : TweenCaseFunction(&tweenObject_, resultValue_) {
    parentObject = &tweenObject_.gameObject();
    // Must be set before PlaceKeyPoints, which builds the arc from it.
    startValue = tweenObject_.position();
    Bezier::PlaceKeyPoints(startValue, resultValue, upOffset, rightOffset, keyPoint1, keyPoint2);
}

void TweenCaseBezierTransfomPosition::Invoke(float) {
    if (engine::Transform* t = tweenObject.get())
        t->SetPosition(
            Bezier::EvaluateCubic(startValue, keyPoint1, keyPoint2, resultValue, Interpolate(state)));
}

void TweenCaseBezierTransfomPosition::DefaultComplete() {
    if (engine::Transform* t = tweenObject.get()) t->SetPosition(resultValue);
}

TweenCaseBezierTransfomFollow::TweenCaseBezierTransfomFollow(engine::Transform& fromTransform_,
                                                             engine::Transform& toTransform_, float upOffset_,
                                                             float rightOffset_)
    : startPosition(fromTransform_.position()),
      fromTransform(fromTransform_),
      toTransform(toTransform_),
      upOffset(upOffset_),
      rightOffset(rightOffset_) {
    parentObject = &fromTransform_.gameObject();
    // The inner points are laid out for where the target stands now and stay there; a target that
    // moves later bends only the end of the arc.
    Bezier::PlaceKeyPoints(startPosition, toTransform_.position(), upOffset, rightOffset, keyPoint1,
                           keyPoint2);
}

void TweenCaseBezierTransfomFollow::Invoke(float) {
    engine::Transform* from = fromTransform.get();
    engine::Transform* to = toTransform.get();
    if (!from || !to) return;
    from->SetPosition(
        Bezier::EvaluateCubic(startPosition, keyPoint1, keyPoint2, to->position(), Interpolate(state)));
}

void TweenCaseBezierTransfomFollow::DefaultComplete() {
    engine::Transform* from = fromTransform.get();
    engine::Transform* to = toTransform.get();
    // Lands on the target's position at completion time, not the one seen by the constructor.
    if (from && to) from->SetPosition(to->position());
}

}  // namespace Kestrune
