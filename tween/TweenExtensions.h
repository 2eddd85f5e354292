/*
 * Declares static operations that each tween one aspect of a Transform, a RectTransform, or a
 * visual, material, camera, layout or audio object. Operations that share a name are overloads,
 * picked at compile time by the type of the target and in places by the type of the end value. The
 * target comes first, any end value precedes the time, and the optional time mode and kind come
 * last. DOAction is a template with its body here, so this header needs the callback case classes
 * and the pool; like the other operations, it relies on Start to configure and start its case.
 */
#pragma once
// The public face of the tween engine: one operation per animatable property. Each builds its case
// (capturing the target's current value), sets duration, time mode and kind, starts it and returns it,
// so the caller can chain SetEasing / OnComplete or keep it to Kill or Complete later.
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "tween/Ease.h"
#include "tween/TransformMotionCases.h"
#include "tween/TweenCallbackCases.h"
#include "tween/TweenCase.h"
#include "tween/TweenCasePool.h"
#include "tween/TweenType.h"
#include "tween/VisualTweenCases.h"

namespace Kestrune {

// All functions are static, so no instance is needed, and the class keeps no record of the cases
// it starts. A caller that wants to stop a tween later has to keep the returned handle.
class TweenExtensions {
public:
    using Transform = engine::Transform;
    using RectTransform = engine::RectTransform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using Case = std::shared_ptr<TweenCase>;
    // The kind used when a call leaves tweenType out. Start has no defaults, so its callers have
    // to name the kind themselves.
    static constexpr TweenType PerFrame = TweenType::PerFrame;

    // tweenType comes last, so choosing another kind means writing the time mode as well, as in
    // DOMove(t, position, 0.5f, false, kind).
    static Case DOMove(Transform& tweenObject, const Vector3& resultValue, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOMoveX(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                        TweenType tweenType = PerFrame);
    static Case DOMoveY(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                        TweenType tweenType = PerFrame);
    static Case DOMoveZ(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                        TweenType tweenType = PerFrame);
    // Three floats follow the target, in the order x, z, time. They share one type, so a swapped
    // pair compiles without complaint.
    static Case DOMoveXZ(Transform& tweenObject, float resultValueX, float resultValueZ, float time,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The local operations take the same arguments as their world counterparts but build different
    // case classes. Using one name in place of the other compiles, so check which space the end
    // value was computed in.
    static Case DOLocalMove(Transform& tweenObject, const Vector3& resultValue, float time,
                            bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOLocalMoveX(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                             TweenType tweenType = PerFrame);
    static Case DOLocalMoveY(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                             TweenType tweenType = PerFrame);
    static Case DOLocalMoveZ(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                             TweenType tweenType = PerFrame);

    // A quaternion names an orientation and not a number of turns: 370 degrees and 10 degrees are
    // the same orientation. The Vector3 overload passes its numbers to the case as written.
    static Case DORotate(Transform& tweenObject, const Quaternion& resultValue, float time,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DORotate(Transform& tweenObject, const Vector3& resultValue, float time,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOLocalRotate(Transform& tweenObject, const Quaternion& resultValue, float time,
                              bool unscaledTime = false, TweenType tweenType = PerFrame);
    // Chosen over the quaternion overload by the type of the end value, and it builds a case class
    // of its own, just as the two DORotate overloads do.
    static Case DOLocalRotate(Transform& tweenObject, const Vector3& resultValue, float time,
                              bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DORotateConstant(Transform& tweenObject, const Vector3& rotationVector, float time,
                                 bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOLookAt(Transform& tweenObject, const Vector3& resultValue, float time,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);
    // `type` sits between the end value and the time and has no default, so each call has to name
    // it. The enum is nested in the case class, which is why that class must be defined before
    // this declaration.
    static Case DOLookAt2D(Transform& tweenObject, const Vector3& resultValue,
                           TweenCaseTransfomLookAt2D::LookAtType type, float time, bool unscaledTime = false,
                           TweenType tweenType = PerFrame);

    static Case DOScale(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                        TweenType tweenType = PerFrame);
    static Case DOScale(Transform& tweenObject, const Vector3& resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The single-axis versions pass one float to a case class of their own; the caller does not
    // need to read the other two axes first and pass them back in.
    static Case DOScaleX(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                         TweenType tweenType = PerFrame);
    static Case DOScaleY(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                         TweenType tweenType = PerFrame);
    static Case DOScaleZ(Transform& tweenObject, float resultValue, float time, bool unscaledTime = false,
                         TweenType tweenType = PerFrame);
    // No time argument: the case runs firstScaleTime + secondScaleTime.
    static Case DOPushScale(Transform& tweenObject, const Vector3& firstScale, const Vector3& secondScale,
                            float firstScaleTime, float secondScaleTime,
                            Ease::Type firstScaleEasing = Ease::Type::Linear,
                            Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                            TweenType tweenType = PerFrame);
    // The easings come before unscaledTime, so a call that wants unscaled time has to write both
    // easings first. A bool put in the place of an easing does not compile, since it does not
    // convert to an enum.
    static Case DOPushScale(Transform& tweenObject, float firstScale, float secondScale, float firstScaleTime,
                            float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                            Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                            TweenType tweenType = PerFrame);
    // Always on the per-frame kind and endless: it runs until killed. `time` is one half-period.
    static Case DOPingPongScale(Transform& tweenObject, float minValue, float maxValue, float time,
                                Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                                bool unscaledTime = false);
    // An empty path is refused: the result is an inert case that never runs.
    static Case DoPath(Transform& tweenObject, std::vector<Vector3> path, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    // No duration: ends itself once within minimumDistance of the target.
    static Case DoFollow(Transform& tweenObject, Transform& target, float speed, float minimumDistance,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);
    // Magnitude comes before time and both are floats: DOShake(t, 0.5f, 2.0f) has magnitude 0.5
    // and duration 2.
    static Case DOShake(Transform& tweenObject, float magnitude, float time, bool unscaledTime = false,
                        TweenType tweenType = PerFrame);
    // The end point is followed by three floats in the order up offset, right offset, time. Only
    // the time goes to Start; both offsets belong to the case.
    static Case DOBezierMove(Transform& tweenObject, const Vector3& resultValue, float upOffset,
                             float rightOffset, float time, bool unscaledTime = false,
                             TweenType tweenType = PerFrame);
    // The first Transform is the one moved and the second the one followed. Both have the same
    // type, so swapped arguments compile. Unlike DoFollow, this takes a duration and has neither a
    // speed nor a stopping distance.
    static Case DOBezierFollow(Transform& tweenObject, Transform& target, float upOffset, float rightOffset,
                               float time, bool unscaledTime = false, TweenType tweenType = PerFrame);

    static Case DOAnchoredPosition(RectTransform& tweenObject, const Vector3& resultValue, float time,
                                   bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOAnchoredPositionX(RectTransform& tweenObject, float resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOAnchoredPositionY(RectTransform& tweenObject, float resultValue, float time,
                                    bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOAnchoredPositionShake(RectTransform& tweenObject, float magnitude, float time,
                                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The vector gives the end size itself, not a factor, and its z is ignored. Use DOSizeScale to
    // size relative to the current value.
    static Case DOSize(RectTransform& tweenObject, const Vector3& resultValue, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    // End size = the size at the call × factor.
    static Case DOSizeScale(RectTransform& tweenObject, float factor, float time, bool unscaledTime = false,
                            TweenType tweenType = PerFrame);

    // Visual and value cases; each family exists once its engine component does.
    static Case DOFade(engine::Text& tweenObject, float resultValue, float time, bool unscaledTime = false,
                       TweenType tweenType = PerFrame);
    static Case DOColor(engine::Text& tweenObject, const engine::Color& resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The end size is an int, so a fractional argument is cut at the call: 23.9f arrives as 23.
    // The int version of TweenLerp truncates too: from 10 to 20 at 0.55 it computes 15.5 and
    // returns 15.
    static Case DOFontSize(engine::Text& tweenObject, int resultValue, float time, bool unscaledTime = false,
                           TweenType tweenType = PerFrame);
    static Case DOFade(engine::Image& tweenObject, float resultValue, float time, bool unscaledTime = false,
                       TweenType tweenType = PerFrame);
    static Case DOColor(engine::Image& tweenObject, const engine::Color& resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOFillAmount(engine::Image& tweenObject, float resultValue, float time,
                             bool unscaledTime = false, TweenType tweenType = PerFrame);
    // CanvasGroup has a fade but no DOColor overload, while Text, Image, SpriteRenderer and
    // TextMesh have both.
    static Case DOFade(engine::CanvasGroup& tweenObject, float resultValue, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOFade(engine::SpriteRenderer& tweenObject, float resultValue, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOColor(engine::SpriteRenderer& tweenObject, const engine::Color& resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOFade(engine::TextMesh& tweenObject, float resultValue, float time,
                       bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOColor(engine::TextMesh& tweenObject, const engine::Color& resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOFontSize(engine::TextMesh& tweenObject, int resultValue, float time,
                           bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The colour to animate is picked by an int id, which comes before the end value. The DOColor
    // overloads for the other targets have no such argument, because they take no choice of
    // property.
    static Case DOColor(engine::Material& tweenObject, int colorID, const engine::Color& resultValue,
                        float time, bool unscaledTime = false, TweenType tweenType = PerFrame);
    // The id is an int and the end value a float, and each converts to the other implicitly. With
    // the two swapped, DoFloat(m, 0.5f, 7, 1.0f) still compiles, but it uses id 0 and end value 7.
    static Case DoFloat(engine::Material& tweenObject, int floatId, float resultValue, float time,
                        bool unscaledTime = false, TweenType tweenType = PerFrame);
    // Takes a Renderer together with a property block instead of a Material. The order is id,
    // block, end value, time; the float version below keeps the same order.
    static Case DOPropertyBlockColor(engine::Renderer& tweenObject, int colorID,
                                     const engine::MaterialPropertyBlock& materialPropertyBlock,
                                     const engine::Color& resultValue, float time, bool unscaledTime = false,
                                     TweenType tweenType = PerFrame);
    static Case DOPropertyBlockFloat(engine::Renderer& tweenObject, int floatID,
                                     const engine::MaterialPropertyBlock& materialPropertyBlock,
                                     float resultValue, float time, bool unscaledTime = false,
                                     TweenType tweenType = PerFrame);
    // Shares its name with the RectTransform operation but takes a single float; the type of the
    // target selects the overload.
    static Case DOSize(engine::Camera& tweenObject, float resultValue, float time, bool unscaledTime = false,
                       TweenType tweenType = PerFrame);
    // Has the same argument list as the camera's DOSize, so only the name tells which camera value
    // is tweened, and a mix-up compiles.
    static Case DOFieldOfView(engine::Camera& tweenObject, float resultValue, float time,
                              bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOPreferredHeight(engine::LayoutElement& tweenObject, float resultValue, float time,
                                  bool unscaledTime = false, TweenType tweenType = PerFrame);
    static Case DOVolume(engine::AudioSource& tweenObject, float resultValue, float time,
                         bool unscaledTime = false, TweenType tweenType = PerFrame);

    // A generic value feed; the object is not used.
    template <class T, class TObject>
    static Case DOAction(TObject& /*tweenObject*/, typename TweenCaseAction<T>::Action action,
                         const T& startValue, const T& resultValue, float time, bool unscaledTime = false,
                         TweenType tweenType = PerFrame) {
        // T is deduced from startValue and resultValue alone, because Action is a type nested in
        // TweenCaseAction<T>. Both must therefore have the same type: 0 with 1.0f does not compile
        // unless T is written out, as in DOAction<float>. The object is not handed to the case, so
        // its destruction cannot end the tween; whatever the action refers to must stay valid
        // until the case has ended or been killed.
        return Start(MakeTweenCase<TweenCaseAction<T>>(std::move(action), startValue, resultValue), time,
                     unscaledTime, tweenType);
    }

    // Steps 2 to 5 of every operation: duration, time mode, kind, start.
    static Case Start(Case tweenCase, float time, bool unscaledTime, TweenType tweenType);
};

}  // namespace Kestrune
