#pragma once
// Turns pointer clicks on its object into an event, for code that wires a click at run time.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

namespace Kestrune {

class PointerClickListener : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<> onClick;
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override {
        if (isActiveAndEnabled()) onClick.Invoke();
    }
};

}  // namespace Kestrune
