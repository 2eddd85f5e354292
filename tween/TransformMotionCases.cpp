/*
 * Moves, scales and turns transforms. The constructors record the target and its parentObject, and
 * where needed the starting value; Invoke applies one step and DefaultComplete writes the final
 * value. Most cases derive the pose from the normalised state, while the ping-pong scale, the
 * follow and the constant rotation advance by frame time. The target is fetched from its reference
 * at each step, and a step without it does nothing.
 */
#include "tween/TransformMotionCases.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Kestrune {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

TweenCaseTransfomPositionXZ::TweenCaseTransfomPositionXZ(Transform& tweenObject_, float resultValueX_,
                                                         float resultValueZ_)
    : tweenObject(tweenObject_),
      resultValueX(resultValueX_),
      resultValueZ(resultValueZ_),
      startValueX(tweenObject_.position().x),
      startValueZ(tweenObject_.position().z) {
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseTransfomPositionXZ::Invoke(float) {
    Transform* t = tweenObject.get();
    if (!t) return;
    intepolatedState = Interpolate(state);
    // Starts from the current position so that y passes through untouched and something else may
    // drive the height meanwhile.
    Vector3 p = t->position();
    // Not clamped: from 2 to 6 with an eased value of 1.1, x reaches 6.4 before it settles.
    p.x = startValueX + (resultValueX - startValueX) * intepolatedState;
    p.z = startValueZ + (resultValueZ - startValueZ) * intepolatedState;
    t->SetPosition(p);
}

void TweenCaseTransfomPositionXZ::DefaultComplete() {
    Transform* t = tweenObject.get();
    if (!t) return;
    t->SetPosition(Vector3(resultValueX, t->position().y, resultValueZ));
}

TweenCaseTransfomPushScale::TweenCaseTransfomPushScale(Transform& tweenObject_,
                                                       const Vector3& firstScaleValue_,
                                                       const Vector3& secondScaleValue_, float firstTime_,
                                                       float secondTime_, Ease::Type firstScaleEasing_,
                                                       Ease::Type secondScaleEasing_)
    : tweenObject(tweenObject_),
      startValue(tweenObject_.localScale()),
      firstScaleValue(firstScaleValue_),
      secondScaleValue(secondScaleValue_),
      firstTime(firstTime_),
      secondTime(secondTime_),
      firstScaleEasing(firstScaleEasing_),
      secondScaleEasing(secondScaleEasing_) {
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseTransfomPushScale::Invoke(float) {
    Transform* t = tweenObject.get();
    if (!t) return;
    // Turns the normalised state back into time, since firstTime is a time. With delay 0.5 and
    // firstTime 0.2, state 0.7 gives 0.35, which is halfway through the second phase.
    relativeState = delay * state;
    if (relativeState <= firstTime) {
        const float e =
            Ease::Interpolate(Mathf::InverseLerp(0.0f, firstTime, relativeState), firstScaleEasing);
        t->SetLocalScale(Vector3::LerpUnclamped(startValue, firstScaleValue, e));
    } else {
        // The second phase spans firstTime to delay and starts from firstScaleValue, where the
        // first one ends, so the scale does not jump between them.
        const float e =
            Ease::Interpolate(Mathf::InverseLerp(firstTime, delay, relativeState), secondScaleEasing);
        t->SetLocalScale(Vector3::LerpUnclamped(firstScaleValue, secondScaleValue, e));
    }
}

void TweenCaseTransfomPushScale::DefaultComplete() {
    if (Transform* t = tweenObject.get()) t->SetLocalScale(secondScaleValue);
}

TweenCaseTransfomPingPongScale::TweenCaseTransfomPingPongScale(Transform& tweenObject_, float minValue_,
                                                               float maxValue_, float duration_,
                                                               Ease::Type positiveScaleEasing,
                                                               Ease::Type negativeScaleEasing)
    : tweenObject(tweenObject_),
      minValue(minValue_),
      maxValue(maxValue_),
      duration(duration_),
      negativeEaseFunction(Ease::GetFunction(negativeScaleEasing)) {
    parentObject = &tweenObject_.gameObject();
    easeFunction = Ease::GetFunction(positiveScaleEasing);
}

// Triangle wave: climbs from 0 to length and back over a period of twice length. With length 1, t
// = 1.5 gives 0.5 on the way down and t = 2.25 gives 0.25 on the way up. It also updates
// direction, so it should run once per step.
float TweenCaseTransfomPingPongScale::PingPongOptimized(float t, float length) {
    const float period = 2.0f * length;
    // The clamp catches rounding in the wrap, which could otherwise leave r slightly outside the
    // period.
    const float r = Mathf::Clamp(t - period * std::floor(t / period), 0.0f, period);
    const float d = r - length;
    if (direction && d >= 0.0f) {
        direction = false;
    } else if (!direction && d <= 0.0f) {
        direction = true;
    }
    return length - std::fabs(d);
}

void TweenCaseTransfomPingPongScale::Invoke(float deltaTime) {
    Transform* t = tweenObject.get();
    // Without a positive half-period there is no wave; the scale stays as it is.
    if (!t || !(duration > 0.0f)) return;
    totalTime += deltaTime;
    // Read before the call below can flip it: the step that crosses a turn still uses the curve of
    // the half it is leaving, which is close to the same extreme.
    const bool rising = direction;
    const float p = PingPongOptimized(totalTime, duration);
    // The falling curve gets 1 - p / duration, so it too runs from 0 to 1. With scales 1 to 2,
    // duration 0.5, linear easing and total time 0.75, p is 0.25 and v is 2 - 0.5 = 1.5.
    const float v = rising ? minValue + (maxValue - minValue) * Interpolate(p / duration)
                           : maxValue + (minValue - maxValue) * (*negativeEaseFunction)(1.0f - p / duration);
    tempScaleValue = v;
    t->SetLocalScale(Vector3(v, v, v));
}

void TweenCaseTransfomPingPongScale::DefaultComplete() {
    // Ends on minValue whatever the phase of the wave; the scale from before the case is not
    // recorded.
    if (Transform* t = tweenObject.get()) t->SetLocalScale(Vector3(minValue, minValue, minValue));
}

TweenCaseTransfomDoPath::TweenCaseTransfomDoPath(Transform& tweenObject_, std::vector<Vector3> path_)
    : tweenObject(tweenObject_), path(std::move(path_)), startValue(tweenObject_.position()) {
    parentObject = &tweenObject_.gameObject();
    // Works on the member from here on, because path_ has been moved into it.
    maxStateValues.resize(path.size());
    float total = 0.0f;
    Vector3 from = startValue;
    for (std::size_t i = 0; i < path.size(); ++i) {
        total += Vector3::Distance(from, path[i]);
        // Running distance from the start, turned into a fraction below. Legs of length 3 and 1
        // give 3 and 4, then 0.75 and 1, so each leg takes a share of the state equal to its share
        // of the length.
        maxStateValues[i] = total;
        from = path[i];
    }
    // False for an empty path or one whose points all equal the start; the division by total would
    // then be by zero.
    hasLength_ = total > 0.0f;
    for (float& value : maxStateValues) value = hasLength_ ? value / total : 1.0f;
}

void TweenCaseTransfomDoPath::Invoke(float) {
    Transform* t = tweenObject.get();
    if (!t || path.empty()) return;
    // A path of no length has nowhere to go but its last point.
    if (!hasLength_) {
        t->SetPosition(path.back());
        return;
    }
    const int last = static_cast<int>(path.size()) - 1;
    // Covers a state of 1 or more, for which the search below finds no segment.
    index = last;
    for (int i = 0; i <= last; ++i) {
        // The strict comparison passes over a leg of zero length made by a repeated point, as its
        // end fraction equals the one before.
        if (state < maxStateValues[i]) {
            index = i;
            break;
        }
    }
    const float from = index == 0 ? 0.0f : maxStateValues[index - 1];
    const float u = Mathf::InverseLerp(from, maxStateValues[index], state);
    const Vector3& segmentStart = index == 0 ? startValue : path[index - 1];
    // The easing applies within each leg, not over the whole path, so a curve that slows at its
    // end slows at every point. With fractions 0.75 and 1, state 0.875 gives u = 0.5 on the second
    // leg.
    t->SetPosition(Vector3::LerpUnclamped(segmentStart, path[index], Interpolate(u)));
}

void TweenCaseTransfomDoPath::DefaultComplete() {
    Transform* t = tweenObject.get();
    if (t && !path.empty()) t->SetPosition(path.back());
}

TweenCaseTransfomFollow::TweenCaseTransfomFollow(Transform& tweenObject_, Transform& target_, float speed_,
                                                 float minimumDistance)
    : tweenObject(tweenObject_),
      target(target_),
      minimumDistanceSqr(minimumDistance * minimumDistance),
      speed(speed_) {
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseTransfomFollow::Invoke(float deltaTime) {
    Transform* follower = tweenObject.get();
    Transform* goal = target.get();
    if (!follower || !goal) return;
    const Vector3 to = goal->position();
    // MoveTowards does not overshoot: at speed 10 and a step of 0.02 s it moves 0.2 units at most
    // and stops on the goal if that is nearer.
    follower->SetPosition(Vector3::MoveTowards(follower->position(), to, speed * deltaTime));
    // Arrival is decided by distance, not by state, and is tested after the move so that the step
    // that gets there also ends the case.
    if ((follower->position() - to).sqrMagnitude() <= minimumDistanceSqr) Complete();
}

void TweenCaseTransfomFollow::DefaultComplete() {
    Transform* follower = tweenObject.get();
    Transform* goal = target.get();
    if (follower && goal) follower->SetPosition(goal->position());
}

TweenCaseTransfomShake::TweenCaseTransfomShake(Transform& tweenObject_, float magnitude_)
    : tweenObject(tweenObject_), startPosition(tweenObject_.position()), magnitude(magnitude_) {
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseTransfomShake::Invoke(float) {
    // onUnitSphere gives a point on the surface, so the offset has exactly the length magnitude *
    // eased progress and only its direction is random. It is added to startPosition, which
    // prevents drift.
    if (Transform* t = tweenObject.get())
        t->SetPosition(startPosition + engine::Random::onUnitSphere() * (magnitude * Interpolate(state)));
}

void TweenCaseTransfomShake::DefaultComplete() {
    if (Transform* t = tweenObject.get()) t->SetPosition(startPosition);
}

namespace {
// A facing direction that a look rotation can use: not zero and not along world up.
bool CanFace(const Vector3& direction) {
    // The limits are squared lengths, so 1e-10 means 1e-5 units. The direction is not normalised;
    // the cross product with up measures its horizontal part.
    return direction.sqrMagnitude() > 1e-10f &&
           Vector3::Cross(Vector3::up, direction).sqrMagnitude() > 1e-10f;
}
}  // namespace

TweenCaseTransfomLookAt::TweenCaseTransfomLookAt(Transform& tweenObject_, const Vector3& point)
    : TweenCaseFunction(&tweenObject_, point), startRotation(tweenObject_.rotation()) {
    startValue = tweenObject_.position();
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseTransfomLookAt::Invoke(float) {
    Transform* t = tweenObject.get();
    // Uses the position stored by the constructor, so the goal rotation stays the same even if the
    // object moves during the turn.
    const Vector3 direction = resultValue - startValue;
    if (!t || !CanFace(direction)) return;
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::up);
    // The clamp keeps an overshooting easing from turning past the goal.
    t->SetRotation(Quaternion::Slerp(startRotation, look, Mathf::Clamp01(Interpolate(state))));
}

void TweenCaseTransfomLookAt::DefaultComplete() {
    Transform* t = tweenObject.get();
    // Takes the present position, unlike Invoke, so an object that has moved still ends up facing
    // the point. If it cannot face it, the rotation is left alone.
    if (t && CanFace(resultValue - t->position())) t->LookAt(resultValue, Vector3::up);
}

TweenCaseTransfomLookAt2D::TweenCaseTransfomLookAt2D(Transform& tweenObject_, const Vector3& point,
                                                     LookAtType type_)
    : TweenCaseFunction(&tweenObject_, point), type(type_) {
    startValue = tweenObject_.eulerAngles();
    parentObject = &tweenObject_.gameObject();
    const Vector3 d = (point - tweenObject_.position()).normalized();
    // Angle of the line to the point in degrees, from the x axis: an offset of (1, 1) gives 45.
    rotationZ = std::atan2(d.y, d.x) * 57.29578f;
    // Makes the object's up axis face the point instead of its right axis; a point straight above
    // gives 90 - 90 = 0.
    if (type == LookAtType::Up) rotationZ -= 90.0f;
}

void TweenCaseTransfomLookAt2D::Invoke(float) {
    // Only z is blended. The x and y angles become 0 from the first step, whatever they were
    // before.
    if (Transform* t = tweenObject.get())
        t->SetRotation(
            Quaternion::Euler(0.0f, 0.0f, startValue.z + (rotationZ - startValue.z) * Interpolate(state)));
}

void TweenCaseTransfomLookAt2D::DefaultComplete() {
    if (Transform* t = tweenObject.get()) t->SetRotation(Quaternion::Euler(0.0f, 0.0f, rotationZ));
}

TweenCaseTransfomRotateConstant::TweenCaseTransfomRotateConstant(Transform& objectTransform_,
                                                                 const Vector3& rotationVector_)
    : objectTransform(objectTransform_), rotationVector(rotationVector_) {
    parentObject = &objectTransform_.gameObject();
}

void TweenCaseTransfomRotateConstant::Invoke(float) {
    // rotationVector is an amount per second: 90 on an axis with a frame of 0.02 s turns it by
    // 1.8. The state plays no part, so the speed does not depend on the case's length.
    if (Transform* t = objectTransform.get()) t->Rotate(rotationVector * engine::Time::deltaTime());
}

}  // namespace Kestrune
