#include "game/ParticlePlayer.h"

#include "engine/core/GameObject.h"
#include "game/EffectState.h"

namespace Kestrune {

void ParticlePlayer::Play(engine::GameObject* effect) {
    if (!effect) return;
    EffectState* state = effect->GetComponent<EffectState>();
    if (!state) state = &effect->AddComponent<EffectState>();
    state->playing = true;
}

void ParticlePlayer::Stop(engine::GameObject* effect) {
    if (!effect) return;
    if (EffectState* state = effect->GetComponent<EffectState>()) state->playing = false;
}

bool ParticlePlayer::IsPlaying(const engine::GameObject* effect) {
    if (!effect) return false;
    const EffectState* state = effect->GetComponent<EffectState>();
    return state && state->playing;
}

}  // namespace Kestrune
