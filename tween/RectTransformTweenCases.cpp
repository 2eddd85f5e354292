/*
 * Shakes a UI element around the anchored position it had at construction, and puts it back there
 * on completion.
 */
#include "tween/RectTransformTweenCases.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Kestrune {

TweenCaseRectTransformShake::TweenCaseRectTransformShake(engine::RectTransform& tweenObject_,
                                                         float magnitude_)
    : tweenObject(tweenObject_), startPosition(tweenObject_.anchoredPosition()), magnitude(magnitude_) {
    parentObject = &tweenObject_.gameObject();
}

void TweenCaseRectTransformShake::Invoke(float) {
    // Each offset starts from startPosition, not from the current position, so the jitter does not
    // add up into a drift. With magnitude 10 and eased progress 0.5 it stays within 5 units.
    if (engine::RectTransform* t = tweenObject.get())
        t->SetAnchoredPosition(startPosition +
                               engine::Random::insideUnitCircle() * (magnitude * Interpolate(state)));
}

void TweenCaseRectTransformShake::DefaultComplete() {
    if (engine::RectTransform* t = tweenObject.get()) t->SetAnchoredPosition(startPosition);
}

}  // namespace Kestrune
