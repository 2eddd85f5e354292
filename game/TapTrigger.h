#pragma once
// A tap target for a whole panel: raises onTap when the panel is clicked while this component is
// enabled, so a panel can stop taking taps without hiding (the earn-mode win panel).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace Kestrune {

class TapTrigger : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Event<> onTap;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace Kestrune
