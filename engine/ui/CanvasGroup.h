#pragma once
// Fades, disables or lets hits through a whole UI subtree. Alpha multiplies down the hierarchy;
// interactable and blocksRaycasts are and-ed down it. A group with ignoreParentGroups starts the
// chain afresh.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    // The product of the enabled groups' alphas on `object` and above.
    static float EffectiveAlpha(const GameObject& object);
    // Whether every enabled group on `object` and above is interactable.
    static bool AllowsInteraction(const GameObject& object);
    // Whether every enabled group on `object` and above blocks raycasts.
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
