/*
 * Checks the enabled state on each click, which is how ShowWinPanel mutes the panel with
 * SetEnabled.
 */
#include "game/TapTrigger.h"

namespace Kestrune {

void TapTrigger::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled()) return;
    onTap.Invoke();
}

}  // namespace Kestrune
