#pragma once
// Quadratic and cubic Bezier curves, and the two flights along a randomly jittered cubic arc.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class Bezier {
public:
    // t is clamped to 0..1.
    static engine::Vector3 EvaluateQuadratic(const engine::Vector3& a, const engine::Vector3& b,
                                             const engine::Vector3& c, float t);
    static engine::Vector3 EvaluateCubic(const engine::Vector3& a, const engine::Vector3& b,
                                         const engine::Vector3& c, const engine::Vector3& d, float t);
    // The mean of the chord and the control polygon's length.
    static float AproximateLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                  const engine::Vector3& p2, const engine::Vector3& p3);
    // The same for the first four points; fewer than four give 0.
    static float AproximateLength(const std::vector<engine::Vector3>& points);

    // Places the inner control points of a flight from `from` to `to`: above and beside both ends,
    // slid up to 2 units along the line of flight at random.
    static void PlaceKeyPoints(const engine::Vector3& from, const engine::Vector3& to, float upOffset,
                               float rightOffset, engine::Vector3& keyPoint1, engine::Vector3& keyPoint2);
};

// Flies an object to a fixed point.
class TweenCaseBezierTransfomPosition final : public TweenCaseFunction<engine::Transform, engine::Vector3> {
public:
    TweenCaseBezierTransfomPosition(engine::Transform& tweenObject_, const engine::Vector3& resultValue_,
                                    float upOffset, float rightOffset);
    engine::Vector3 keyPoint1;
    engine::Vector3 keyPoint2;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Flies an object to another, moving one: only the end point follows it.
class TweenCaseBezierTransfomFollow final : public TweenCase {
public:
    TweenCaseBezierTransfomFollow(engine::Transform& fromTransform_, engine::Transform& toTransform_,
                                  float upOffset_, float rightOffset_);
    engine::Vector3 startPosition;
    engine::Ref<engine::Transform> fromTransform;
    engine::Ref<engine::Transform> toTransform;
    engine::Vector3 keyPoint1;
    engine::Vector3 keyPoint2;
    float upOffset;
    float rightOffset;

    bool Validate() override { return fromTransform.alive() && toTransform.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

}  // namespace Kestrune
