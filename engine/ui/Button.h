#pragma once
// A selectable that raises onClick when clicked while interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it as the pointer would (nothing happens unless active and interactable).
    void Press();
};

}  // namespace engine
