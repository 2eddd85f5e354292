/*
 * Copies the source's active flag to the target, only when they differ and both objects exist.
 */
#include "game/ActiveMirror.h"

namespace Kestrune {

void ActiveMirror::Mirror() {
    engine::GameObject* from = source.get();
    engine::GameObject* to = target.get();
    if (!from || !to) return;
    const bool shown = from->activeSelf();
    if (to->activeSelf() != shown) to->SetActive(shown);
}

}  // namespace Kestrune
