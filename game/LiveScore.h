#pragma once
// Shows the HUD's live score while a run is being played: from the first press of a level until the
// ball dies or the level is won, and again after a revive. The HUD itself only ever hides it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/PlayerController.h"

namespace Kestrune {

class LiveScore : public engine::Behaviour {
public:
    engine::Ref<PlayerController> player;
    engine::Ref<engine::GameObject> score;

    static bool IsPlaying(const PlayerController* ball) {
        return ball && ball->isEnabled && ball->IsGameStarted();
    }

protected:
    // After every Update, so the HUD's own hiding in the same frame is settled.
    void LateUpdate() override;
};

}  // namespace Kestrune
