/*
 * Waits at the end of each frame until start-up is done, then loads the game scene once.
 */
#include "app/GameStartup.h"

#include <memory>

#include "app/GameScene.h"
#include "app/ProjectAssets.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace Ringfall {

void LoadGameAfterInit() {
    auto token = std::make_shared<engine::Engine::HookToken>();
    *token = engine::Engine::AddHook(engine::FramePhase::EndFrame, [token] {
        if (!Kestrune::Initialiser::IsStartInitialized()) return;
        if (engine::SceneManager::GetActiveScene().name() != kInitScene) return;
        engine::Debug::Log("Start-up done: loading the ", kGameScene, " scene");
        engine::SceneManager::LoadScene(kGameScene);
        engine::Engine::RemoveHook(*token);
    });
}

}  // namespace Ringfall
