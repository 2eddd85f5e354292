#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents; stops early when
// the visitor returns false.
template <class Visit>
void WalkGroups(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled() || component->IsDestroyRequested()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

bool CanvasGroup::IsRaycastLocationValid(const Vector2& /*screenPoint*/) const {
    return blocksRaycasts_;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace engine
