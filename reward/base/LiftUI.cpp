#include "reward/base/LiftUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Reward {

void LiftUI::Lift(const std::string& layer, int order) {
    if (!lifted_) {
        engine::Canvas* existing = gameObject().GetComponent<engine::Canvas>();
        saved_ = Saved{};
        saved_.hadCanvas = existing != nullptr;
        if (existing) {
            saved_.overrideSorting = existing->overrideSorting();
            saved_.layer = existing->sortingLayerName();
            saved_.order = existing->sortingOrder();
            canvas_ = existing;
        } else {
            canvas_ = &gameObject().AddComponent<engine::Canvas>();
            // A lifted button must still take taps.
            if (!gameObject().GetComponent<engine::GraphicRaycaster>())
                gameObject().AddComponent<engine::GraphicRaycaster>();
        }
        lifted_ = true;
    }
    if (engine::Canvas* canvas = canvas_.get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(layer);
        canvas->SetSortingOrder(order);
    }
}

void LiftUI::Reset() {
    if (!lifted_) return;
    lifted_ = false;
    engine::Canvas* canvas = canvas_.get();
    if (!canvas) return;
    // A canvas of our own stays, drawn with its parent again.
    canvas->SetOverrideSorting(saved_.hadCanvas && saved_.overrideSorting);
    canvas->SetSortingLayerName(saved_.hadCanvas ? saved_.layer : "Default");
    canvas->SetSortingOrder(saved_.hadCanvas ? saved_.order : 0);
}

}  // namespace Reward
