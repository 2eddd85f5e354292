#pragma once
// The root of the view system: the scene, panel and overlay layers, the dim mask, the cover image
// for scene changes and the root canvas with its camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Reward {

class AppRoot : public engine::Behaviour {
public:
    static constexpr float kCoverFadeSeconds = 0.2f;

    // Set by the root's template.
    engine::Ref<engine::RectTransform> sceneLayer;
    engine::Ref<engine::GameObject> coverImage;
    engine::Ref<engine::Transform> panelLayer;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::Transform> overlayLayer;
    engine::Ref<engine::Canvas> canvas;

    // The game hands over its camera: the old one is switched off and the canvas renders through the
    // new one, every view staying where it was on screen.
    void SetCamera(engine::Component* camera);
    engine::Component* Camera() const;

    void PlacePanel(engine::GameObject& object);
    void PlaceOverlay(engine::GameObject& object);
    void PlaceScene(engine::GameObject& object);
    void RemoveView(engine::GameObject& object);
    // Run on the root; callers start them with StartRoutine and wait on the handle.
    engine::Routine ReadyScene();
    engine::Routine TweenScene();
    // Stacks the panels and the mask.
    void AdJustPopup();

    const std::vector<engine::Ref<engine::GameObject>>& panels() const { return panels_; }
    const std::vector<engine::Ref<engine::GameObject>>& overlays() const { return overlays_; }
    engine::GameObject* sceneView() const { return sceneView_.get(); }
    float coverOpacity() const { return coverOpacity_; }

protected:
    // Becomes the hub's root, or destroys its own object when there is one. Derived classes that
    // override it call this.
    void Awake() override;
    // The mask starts hidden, whenever the template assigned it.
    void Start() override;

private:
    void Fit(engine::GameObject& object) const;
    void SetCoverOpacity(float opacity);

    std::vector<engine::Ref<engine::GameObject>> panels_;
    std::vector<engine::Ref<engine::GameObject>> overlays_;
    engine::Ref<engine::GameObject> sceneView_;
    float coverOpacity_ = 0;
};

}  // namespace Reward
