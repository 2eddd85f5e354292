/*
 * Supplies the shared behaviour of drawn UI elements: finding their canvas, starting colour fades,
 * passing hit filters and emitting a default quad. The canvas lookup and the hit test both walk
 * the transform chain from this object to the root, afresh on each call, so reparenting or
 * disabling an ancestor takes effect at once. Fades are handed to the canvas renderer and leave
 * the graphic's own colour alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void Graphic::Awake() {
    if (!rectTransform())
        Debug::LogWarning("UI graphic on ", gameObject().name(),
                          " has no RectTransform; create it with GameObject::Create<RectTransform>");
}

// Null when the object carries a plain Transform, so callers have to check the result.
RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        // A disabled canvas is passed over and the search goes on to the next one above.
        Canvas* found = t->gameObject().GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) return found;
    }
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) return;
    canvasRenderer_.FadeColor(target, duration, ignoreTimeScale, useRGB, useAlpha);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    canvasRenderer_.FadeAlpha(alpha, duration, ignoreTimeScale);
}

// Every filter from here upward must accept the point; the first refusal ends the test.
bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        bool keepWalking = true;
        for (const auto& component : t->gameObject().components()) {
            if (component->IsDestroyRequested()) continue;
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get());
                canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting())
                keepWalking = false;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (!filter) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                // The flag silences canvas groups alone. Other filters higher up, such as masks,
                // are still asked.
                if (!group->enabled() || ignoreParentGroups) continue;
                // A group that ignores its parents still counts itself, then hides the ones above.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
                if (!filter->IsRaycastLocationValid(screenPoint)) return false;
                continue;
            }
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
                behaviour && !behaviour->enabled())
                continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (!keepWalking) break;
    }
    return true;
}

void Graphic::PopulateMesh(UiMeshBuilder& builder) const {
    // Fills the whole rectangle, in 0 to 1 units, with the plain colour and no texture.
    builder.AddRect(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), color_, nullptr);
}

}  // namespace engine
