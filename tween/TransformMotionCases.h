#pragma once
// The special motions of transforms: two-axis moves, push and ping-pong scales, path walks, chases,
// shakes, look-at turns and a constant spin.
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "tween/Ease.h"
#include "tween/TweenCase.h"

namespace Kestrune {

// Moves x and z of the world position; y is read from the target at every step.
class TweenCaseTransfomPositionXZ final : public TweenCase {
public:
    TweenCaseTransfomPositionXZ(engine::Transform& tweenObject_, float resultValueX_, float resultValueZ_);
    engine::Ref<engine::Transform> tweenObject;
    float resultValueX;
    float resultValueZ;
    float startValueX;
    float startValueZ;
    float intepolatedState = 0.0f;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Scales to a first value, then to a second one, each phase with its own time and easing.
class TweenCaseTransfomPushScale final : public TweenCase {
public:
    TweenCaseTransfomPushScale(engine::Transform& tweenObject_, const engine::Vector3& firstScaleValue_,
                               const engine::Vector3& secondScaleValue_, float firstTime_, float secondTime_,
                               Ease::Type firstScaleEasing_, Ease::Type secondScaleEasing_);
    engine::Ref<engine::Transform> tweenObject;
    engine::Vector3 startValue;
    engine::Vector3 firstScaleValue;
    engine::Vector3 secondScaleValue;
    float firstTime;
    float secondTime;
    Ease::Type firstScaleEasing;
    Ease::Type secondScaleEasing;
    float relativeState = 0.0f;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Endless uniform scale between two values: up with the case's easing, down with the negative one.
class TweenCaseTransfomPingPongScale final : public TweenCase {
public:
    TweenCaseTransfomPingPongScale(engine::Transform& tweenObject_, float minValue_, float maxValue_,
                                   float duration_, Ease::Type positiveScaleEasing,
                                   Ease::Type negativeScaleEasing);
    engine::Ref<engine::Transform> tweenObject;
    float minValue;
    float maxValue;
    float duration;
    float totalTime = 0.0f;
    float tempScaleValue = 0.0f;
    bool direction = false;
    const Ease::EaseFunction* negativeEaseFunction;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
    // The triangle wave of t over one half-period `length`; flips `direction` at the turns.
    float PingPongOptimized(float t, float length);
};

// Walks the world position along way-points; every segment is eased on its own.
class TweenCaseTransfomDoPath final : public TweenCase {
public:
    // The path must hold at least one point (the extension operation refuses an empty one).
    TweenCaseTransfomDoPath(engine::Transform& tweenObject_, std::vector<engine::Vector3> path_);
    engine::Ref<engine::Transform> tweenObject;
    std::vector<engine::Vector3> path;
    std::vector<float> maxStateValues;
    engine::Vector3 startValue;
    int index = 0;

    bool Validate() override { return tweenObject.alive() && !path.empty(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    bool hasLength_ = false;
};

// Chases a moving target at a speed until within a minimum distance.
class TweenCaseTransfomFollow final : public TweenCase {
public:
    TweenCaseTransfomFollow(engine::Transform& tweenObject_, engine::Transform& target_, float speed_,
                            float minimumDistance);
    engine::Ref<engine::Transform> tweenObject;
    engine::Ref<engine::Transform> target;
    float minimumDistanceSqr;
    float speed;

    bool Validate() override { return tweenObject.alive() && target.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Jitters the world position around its start, growing with the eased progress.
class TweenCaseTransfomShake final : public TweenCase {
public:
    TweenCaseTransfomShake(engine::Transform& tweenObject_, float magnitude_);
    engine::Ref<engine::Transform> tweenObject;
    engine::Vector3 startPosition;
    float magnitude;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Turns to face a world point from where the object stood at the start.
class TweenCaseTransfomLookAt final : public TweenCaseFunction<engine::Transform, engine::Vector3> {
public:
    TweenCaseTransfomLookAt(engine::Transform& tweenObject_, const engine::Vector3& point);
    engine::Quaternion startRotation;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Turns about world z so that one axis points at a point in the plane.
class TweenCaseTransfomLookAt2D final : public TweenCaseFunction<engine::Transform, engine::Vector3> {
public:
    enum class LookAtType : int32_t { Up = 0, Right = 1, Forward = 2 };
    TweenCaseTransfomLookAt2D(engine::Transform& tweenObject_, const engine::Vector3& point,
                              LookAtType type_);
    LookAtType type;
    float rotationZ = 0.0f;

    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;
};

// Spins about the object's own axes by degrees per second of scaled frame time, for as long as it runs.
class TweenCaseTransfomRotateConstant final : public TweenCase {
public:
    TweenCaseTransfomRotateConstant(engine::Transform& objectTransform_,
                                    const engine::Vector3& rotationVector_);
    engine::Ref<engine::Transform> objectTransform;
    engine::Vector3 rotationVector;

    bool Validate() override { return objectTransform.alive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override {}
};

}  // namespace Kestrune
