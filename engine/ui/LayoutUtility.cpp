/*
 * Answers which size a rectangle's object wants on an axis by asking its ILayoutElement
 * components. The three size getters differ only in the value they read and share Property, which
 * does the ranking. Results are never negative, since negative answers are skipped and the
 * fallbacks are 0. LayoutGroup uses these for children whose size it controls, and IgnoresLayout
 * to leave children out.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
namespace {

template <class Read>
float Property(const RectTransform& rect, Read&& read, float fallback) {
    float value = fallback;
    int priority = -1000000;
    for (const auto& component : rect.gameObject().components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || component->IsDestroyRequested()) continue;
        // Components that aren't a Behaviour have no enabled state and are always asked; a
        // disabled Behaviour is passed over.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            behaviour && !behaviour->isActiveAndEnabled())
            continue;
        const float v = read(*element);
        if (v < 0.0f) continue;
        const int p = element->layoutPriority();
        // The highest priority wins even with a smaller value: 50 at priority 1 beats 80 at
        // priority 0. At equal priority the larger value wins, whatever the component order.
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? Property(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : Property(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // Keeps preferred at or above the minimum, which the group's interpolation between the two
    // relies on.
    return Mathf::Max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto* element = rect.gameObject().GetComponent<LayoutElement>();
    // A disabled LayoutElement doesn't take its object out of the layout.
    return element && element->isActiveAndEnabled() && element->ignoreLayout();
}

}  // namespace engine
