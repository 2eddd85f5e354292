#pragma once
// Switches scenes by name, with or without a fade to black, keeps the current and previous scene
// names, and runs callbacks registered for opening or leaving a named scene. Lives on the start-up
// object, so it survives every load.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class Initialiser;

class SceneLoader : public engine::Behaviour {
public:
    enum class SceneTransition : std::int32_t { None = 0, Fade = 1 };
    using SceneCallback = std::function<void()>;
    using SceneLoaderCallback = std::function<void()>;

    struct SceneEvent {
        std::string scene;
        SceneCallback callback;
        bool callOnce = false;
    };

    static constexpr float FADE_DURATION = 0.5f;

    void InitModule(Initialiser& initialiser, const std::string& firstScene = "");

    static void LoadScene(const std::string& sceneName, SceneTransition transition = SceneTransition::Fade);
    static void ReloadScene(SceneTransition transition = SceneTransition::Fade);
    static void OnSceneOpened(const std::string& scene, SceneCallback callback, bool callOnce = false);
    static void OnSceneLeave(const std::string& scene, SceneCallback callback, bool callOnce = false);
    static void FadePanel(std::function<void()> callback);
    static void HideFadePanel();

    static const std::string& CurrentScene() { return currentScene; }
    static const std::string& PrevScene();
    // Raised just before the engine is asked to load a scene; read or replace it.
    static SceneLoaderCallback& OnSceneChanged();

    static SceneLoader* Instance() { return instance.get(); }
    engine::Image* FadePanelImage() const { return fadePanel.get(); }
    // Whether a fading load is waiting for the screen to go black.
    bool IsFadeLoadPending() const { return fadeLoadPending; }

    // Kills every tween but those whose target survives a scene load (services on the start-up
    // object, the toast, audio fades): their objects stay, so their animations must finish.
    static void RemoveSceneTweens();

    static void ResetStatics();

protected:
    void OnDestroy() override;

private:
    static SceneLoader* Loader(const char* operation);
    void CreateFadePanel();
    void StartFadeLoad();
    void OnActiveSceneChanged(engine::Scene& previous, engine::Scene& current);
    static void RunEvents(std::vector<SceneEvent>& events, const std::string& scene);

    std::string prevScene;
    std::vector<SceneEvent> sceneOpenEvents;
    std::vector<SceneEvent> sceneLeaveEvents;
    engine::Ref<engine::Image> fadePanel;
    SceneLoaderCallback onSceneChanged;
    std::shared_ptr<TweenCase> fadeTween;
    // The scene the running fade loads when the screen is black: always the latest request.
    std::string fadeTarget;
    bool fadeLoadPending = false;
    bool fadingIn = false;
    bool registered = false;
    engine::Event<engine::Scene&, engine::Scene&>::Token activeSceneToken = 0;

    static inline engine::Ref<SceneLoader> instance;
    static inline std::string currentScene;
};

}  // namespace Kestrune
