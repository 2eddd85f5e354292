/*
 * Builds and starts the tween cases that move, turn, scale and resize a Transform or
 * RectTransform. An operation makes a concrete case with MakeTweenCase, so the case lives in a
 * pool block, then passes it to Start, which writes duration, time mode and kind before
 * StartTween. The caller gets the case back as a handle to the base class. An empty path in DoPath
 * is the one exception: that case is killed and returned without being started. The operations
 * keep no state of their own, and since the pool is for the main thread only, so are these calls.
 */
#include "tween/TweenExtensions.h"

#include <limits>

#include "engine/core/Debug.h"
#include "tween/Bezier.h"
#include "tween/RectTransformTweenCases.h"
#include "tween/TransformTweenCases.h"

namespace Kestrune {
namespace {
// The largest finite float, about 3.4e38. It serves as the duration of cases that have no time
// limit: a ping-pong runs until it is killed, and a follow ends by distance.
constexpr float FOREVER = std::numeric_limits<float>::max();
}  // namespace

using Case = TweenExtensions::Case;
using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The handle must not be null, since it is dereferenced straight away. The three settings are
// written before StartTween so that the case starts with its own duration, time mode and kind.
Case TweenExtensions::Start(Case tweenCase, float time, bool unscaledTime, TweenType tweenType) {
    // The setters' work on a case just made, without the handle each of them would copy.
    tweenCase->delay = time;
    tweenCase->isUnscaled = unscaledTime;
    // The kind is taken only by a case that has not started yet. Duration and time mode have no
    // such guard and are overwritten even on a started case.
    if (!tweenCase->isStarted()) tweenCase->tweenType = tweenType;
    return tweenCase->StartTween();
}

Case TweenExtensions::DOMove(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomPosition>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOMoveX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomPositionX>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOMoveY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomPositionY>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOMoveZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomPositionZ>(t, v), time, unscaled, type);
}
// The case receives only x and z, so unlike DOMove there is no height for the caller to look up or
// to get wrong.
Case TweenExtensions::DOMoveXZ(Transform& t, float x, float z, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomPositionXZ>(t, x, z), time, unscaled, type);
}
Case TweenExtensions::DOLocalMove(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalMove>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLocalMoveX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalPositionX>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLocalMoveY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalPositionY>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLocalMoveZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalPositionZ>(t, v), time, unscaled, type);
}

Case TweenExtensions::DORotate(Transform& t, const Quaternion& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomRotateQuaternion>(t, v), time, unscaled, type);
}
// The argument type picks the case class: a Vector3 goes to the angle case, a Quaternion to the
// quaternion case. Neither is converted to the other here, so the overload called decides which
// class works out the turn.
Case TweenExtensions::DORotate(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomRotateAngle>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLocalRotate(Transform& t, const Quaternion& v, float time, bool unscaled,
                                    TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalRotate>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLocalRotate(Transform& t, const Vector3& v, float time, bool unscaled,
                                    TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLocalRotateAngle>(t, v), time, unscaled, type);
}
Case TweenExtensions::DORotateConstant(Transform& t, const Vector3& v, float time, bool unscaled,
                                       TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomRotateConstant>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLookAt(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLookAt>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOLookAt2D(Transform& t, const Vector3& v,
                                 TweenCaseTransfomLookAt2D::LookAtType lookType, float time, bool unscaled,
                                 TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomLookAt2D>(t, v, lookType), time, unscaled, type);
}

Case TweenExtensions::DOScale(Transform& t, float v, float time, bool unscaled, TweenType type) {
    // One number fills all three axes: 2 becomes an end scale of (2, 2, 2). It is passed on as it
    // stands and is not multiplied by the current scale.
    return Start(MakeTweenCase<TweenCaseTransfomScale>(t, Vector3(v, v, v)), time, unscaled, type);
}
Case TweenExtensions::DOScale(Transform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomScale>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOScaleX(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomScaleX>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOScaleY(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomScaleY>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOScaleZ(Transform& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomScaleZ>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOPushScale(Transform& t, const Vector3& firstScale, const Vector3& secondScale,
                                  float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing,
                                  Ease::Type secondScaleEasing, bool unscaled, TweenType type) {
    auto tweenCase = MakeTweenCase<TweenCaseTransfomPushScale>(
        t, firstScale, secondScale, firstScaleTime, secondScaleTime, firstScaleEasing, secondScaleEasing);
    // The duration is the sum of both phases, for example 0.2 + 0.3 = 0.5, so it agrees with the
    // two phase times the case was built with. If the timing of the phases changes, both have to
    // change together.
    return Start(tweenCase, firstScaleTime + secondScaleTime, unscaled, type);
}
Case TweenExtensions::DOPushScale(Transform& t, float firstScale, float secondScale, float firstScaleTime,
                                  float secondScaleTime, Ease::Type firstScaleEasing,
                                  Ease::Type secondScaleEasing, bool unscaled, TweenType type) {
    // Spreads each number over the three axes, so 1.2 and then 1 become (1.2, 1.2, 1.2) and (1, 1,
    // 1). The vector overload makes and starts the case, so only one is created.
    return DOPushScale(t, Vector3(firstScale, firstScale, firstScale),
                       Vector3(secondScale, secondScale, secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, unscaled, type);
}
Case TweenExtensions::DOPingPongScale(Transform& t, float minValue, float maxValue, float time,
                                      Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                                      bool unscaled) {
    auto tweenCase = MakeTweenCase<TweenCaseTransfomPingPongScale>(
        t, minValue, maxValue, time, positiveScaleEasing, negativeScaleEasing);
    // `time` has already gone into the case as its half-period. Passing it here as well would give
    // the whole case a duration of one half-period.
    return Start(tweenCase, FOREVER, unscaled, TweenType::PerFrame);
}
Case TweenExtensions::DoPath(Transform& t, std::vector<Vector3> path, float time, bool unscaled,
                             TweenType type) {
    // The path was received by value, so it can be moved into the case without another copy. After
    // this line the parameter must not be relied on, which is why the check below reads the path
    // held by the case.
    auto tweenCase = MakeTweenCase<TweenCaseTransfomDoPath>(t, std::move(path));
    if (tweenCase->path.empty()) {
        engine::Debug::LogError("TweenExtensions: DoPath on '", t.gameObject().name(),
                                "' was given no way-points; nothing moves");
        // Killed without ever passing through Start. The handle returned is still not null, so a
        // caller can chain calls on the result without checking for this case.
        tweenCase->Kill();
        return tweenCase;
    }
    return Start(tweenCase, time, unscaled, type);
}
Case TweenExtensions::DoFollow(Transform& t, Transform& target, float speed, float minimumDistance,
                               bool unscaled, TweenType type) {
    // There is no time argument, so FOREVER fills its place. Speed and minimum distance belong to
    // the case, which decides by distance when to finish.
    return Start(MakeTweenCase<TweenCaseTransfomFollow>(t, target, speed, minimumDistance), FOREVER,
                 unscaled, type);
}
Case TweenExtensions::DOShake(Transform& t, float magnitude, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTransfomShake>(t, magnitude), time, unscaled, type);
}
Case TweenExtensions::DOBezierMove(Transform& t, const Vector3& v, float upOffset, float rightOffset,
                                   float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseBezierTransfomPosition>(t, v, upOffset, rightOffset), time,
                 unscaled, type);
}
Case TweenExtensions::DOBezierFollow(Transform& t, Transform& target, float upOffset, float rightOffset,
                                     float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseBezierTransfomFollow>(t, target, upOffset, rightOffset), time,
                 unscaled, type);
}

Case TweenExtensions::DOAnchoredPosition(RectTransform& t, const Vector3& v, float time, bool unscaled,
                                         TweenType type) {
    return Start(MakeTweenCase<TweenCaseRectTransformAnchoredPosition>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOAnchoredPositionX(RectTransform& t, float v, float time, bool unscaled,
                                          TweenType type) {
    return Start(MakeTweenCase<TweenCaseRectTransformAnchoredPositionX>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOAnchoredPositionY(RectTransform& t, float v, float time, bool unscaled,
                                          TweenType type) {
    return Start(MakeTweenCase<TweenCaseRectTransformAnchoredPositionY>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOAnchoredPositionShake(RectTransform& t, float magnitude, float time, bool unscaled,
                                              TweenType type) {
    return Start(MakeTweenCase<TweenCaseRectTransformShake>(t, magnitude), time, unscaled, type);
}
Case TweenExtensions::DOSize(RectTransform& t, const Vector3& v, float time, bool unscaled, TweenType type) {
    // Only x and y are used: (200, 100, 5) gives an end size of 200 by 100. DOSizeScale builds the
    // same case class and differs only in how the end size is worked out.
    return Start(MakeTweenCase<TweenCaseRectTransformSizeScale>(t, Vector2(v.x, v.y)), time, unscaled,
                 type);
}
Case TweenExtensions::DOSizeScale(RectTransform& t, float factor, float time, bool unscaled, TweenType type) {
    // The product is taken once, at the call: a size of 200 by 100 with factor 1.5 tweens to 300
    // by 150. A second call made while the width is at 250 would aim for 375, because it
    // multiplies the size of that moment.
    return Start(MakeTweenCase<TweenCaseRectTransformSizeScale>(t, t.sizeDelta() * factor), time, unscaled,
                 type);
}

}  // namespace Kestrune
