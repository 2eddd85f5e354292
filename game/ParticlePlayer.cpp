/*
 * Starts and stops an object's particles and records the last request in an EffectState component,
 * which Play adds when it is absent. IsPlaying reads that record alone, so it also answers for an
 * object without a particle system.
 */
#include "game/ParticlePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/EffectState.h"

namespace Kestrune {

void ParticlePlayer::Play(engine::GameObject* effect) {
    if (!effect) return;
    EffectState* state = effect->GetComponent<EffectState>();
    if (!state) state = &effect->AddComponent<EffectState>();
    // Read before the flag is raised; otherwise a looping effect that was stopped could not be
    // told from one still running.
    const bool wasPlaying = state->playing;
    state->playing = true;
    engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    if (particles->main.loop) {
        // A looping effect that plays already goes on.
        if (!(wasPlaying && particles->isEmitting())) particles->Play();
        return;
    }
    // A one-shot burst starts again from its beginning.
    if (!particles->isStopped()) particles->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    particles->Play();
}

void ParticlePlayer::Stop(engine::GameObject* effect) {
    if (!effect) return;
    // Stop adds no EffectState: an object that has none already counts as not playing.
    if (EffectState* state = effect->GetComponent<EffectState>()) state->playing = false;
    // Only emission ends here; particles already in the air are not cleared, unlike the restart in
    // Play.
    if (engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>())
        particles->Stop(engine::ParticleSystemStopBehavior::StopEmitting);
}

bool ParticlePlayer::IsPlaying(const engine::GameObject* effect) {
    if (!effect) return false;
    const EffectState* state = effect->GetComponent<EffectState>();
    return state && state->playing;
}

}  // namespace Kestrune
