#include "app/AdsTestScene.h"

#include "ads/AdsManagerExampleScript.h"
#include "ads/GDPRPanel.h"
#include "app/InitScene.h"
#include "app/ProjectAssets.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/EventSystem.h"

namespace Ringfall {
namespace {
// Components built earlier in this same scene build have not woken yet, so their statics are
// still empty: look for their objects as well.
bool HasConsentPanel() {
    return Kestrune::GDPRPanel::Instance() ||
           engine::GameObject::Find(Kestrune::GDPRPanel::TEMPLATE_NAME + "(Clone)") != nullptr;
}
}  // namespace

void RegisterAdsTestScene() {
    Kestrune::AdsManagerExampleScript::RegisterTemplate();
    engine::SceneManager::Register(kAdsTestScene, [] { BuildAdsTestScene(); });
}

void BuildAdsTestScene() {
    // Awakes run in creation order at the end of the build, so the start-up object starts the ad
    // manager before the panels below read its settings.
    if (!Kestrune::Initialiser::IsInititalized()) BuildInitScene(ProjectSettings());
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    if (!HasConsentPanel()) {
        if (const auto* consent = engine::Templates::Find(Kestrune::GDPRPanel::TEMPLATE_NAME))
            engine::Instantiate(*consent);
        else
            engine::Debug::LogWarning("AdsTest: the consent panel template is not registered");
    }
    const auto* panel = engine::Templates::Find(Kestrune::AdsManagerExampleScript::TEMPLATE_NAME);
    if (!panel) {
        engine::Debug::LogError("AdsTest: the test panel template is not registered");
        return;
    }
    engine::Instantiate(*panel);
}

}  // namespace Ringfall
