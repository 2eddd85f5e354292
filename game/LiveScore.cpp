/*
 * Each frame, matches the label's active state to IsPlaying, calling SetActive only on a change.
 */
#include "game/LiveScore.h"

namespace Kestrune {

void LiveScore::LateUpdate() {
    engine::GameObject* label = score.get();
    if (!label) return;
    const bool shown = IsPlaying(player.get());
    if (label->activeSelf() != shown) label->SetActive(shown);
}

}  // namespace Kestrune
