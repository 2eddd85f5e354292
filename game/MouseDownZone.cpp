/*
 * Passes presses and releases on to the ball; presses count only once the routine begun in Start
 * has set ready.
 */
#include "game/MouseDownZone.h"

namespace Kestrune {

void MouseDownZone::Start() {
    StartRoutine(ReadyRoutine());
}

engine::Routine MouseDownZone::ReadyRoutine() {
    co_await engine::WaitForSeconds(kReadyDelay);
    GoReady();
}

void MouseDownZone::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    OnPointerDown();
}
void MouseDownZone::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnPointerUp();
}

void MouseDownZone::OnPointerDown() {
    if (!ready) return;
    PlayerController* player = playerController.get();
    if (!player) return;
    // Before the game has started, a press also closes an open settings column, then still reaches
    // the ball. Both callbacks may be unset.
    if (!player->IsGameStarted() && settingsPanelIsOpen && settingsPanelIsOpen() && settingsPanelHide)
        settingsPanelHide();
    player->MouseDown();
}

void MouseDownZone::OnPointerUp() {
    PlayerController* player = playerController.get();
    // A release does not depend on ready, only on a started game.
    if (player && player->IsGameStarted()) player->MouseUp();
}

}  // namespace Kestrune
