/*
 * Holds the single registry of live render objects and ties the per-frame render services to the
 * engine's hooks.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiDrawList.h"

namespace engine {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

void RenderRegistry::Install() {
    // Set before the hooks are added, so a repeated call adds none and nothing advances twice in a
    // frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddHook(FramePhase::AfterUpdate, [] {
        Animator::AdvanceAll(Time::deltaTime());
        ParticleSystem::SimulateAll(Time::deltaTime());
    });
    Engine::AddHook(
        FramePhase::Render, [] { UiDrawList::Get().Rebuild(); }, kUiBuildOrder);
}

}  // namespace engine
