/*
 * Loads scenes by name through one registered loader. LoadScene runs the leave events, then either
 * calls the engine at once or stores the name in fadeTarget and lets FadePanel load it at full
 * black. Open events run later, when the engine reports that the active scene changed. The current
 * name, the loader reference and the list of waiting fade callbacks are static, while the events,
 * the panel and the fade state belong to the loader. InitModule must run before the static calls
 * have any effect.
 */
#include "ui/SceneLoader.h"

#include "core/CoreExtensions.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tween/Tween.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {

using engine::Debug;
using engine::GameObject;
using engine::SceneManager;

namespace {

// Callbacks waiting for full black. The list is static, so OnDestroy and ResetStatics have to
// empty it.
std::vector<std::function<void()>>& PendingFadeCallbacks() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

// Only a tween whose target lives in the DontDestroyOnLoad scene and is not about to be destroyed
// survives. A tween without a target object does not, so it is killed.
bool SurvivesLoad(const TweenCase& tween) {
    const GameObject* object = tween.parentObject.get();
    return object && !object->IsDestroyRequested() &&
           object->scene() == &SceneManager::DontDestroyOnLoadScene();
}

void KillSceneTweens(const std::vector<std::shared_ptr<TweenCase>>& held) {
    // A copy: a kill drops callbacks, whose captures may reach back into the scheduler.
    const auto cases = held;
    for (const auto& tween : cases) {
        if (tween && !tween->isKilling && !SurvivesLoad(*tween)) tween->Kill();
    }
}

}  // namespace

// Gives the registered loader, or logs which operation was called too early and returns null.
// Callers must handle null.
SceneLoader* SceneLoader::Loader(const char* operation) {
    if (SceneLoader* loader = instance.get()) return loader;
    Debug::LogError("SceneLoader: ", operation, " was called but no scene loader is registered");
    return nullptr;
}

void SceneLoader::InitModule(Initialiser& /*initialiser*/, const std::string& firstScene) {
    // A second loader leaves before registered is set, so its OnDestroy does not touch the first
    // one's subscription, instance or callbacks.
    if (instance && instance.get() != this) {
        Debug::LogWarning("SceneLoader: a scene loader is already registered; this one is destroyed");
        Destroy(this);
        return;
    }
    instance = this;
    registered = true;
    CreateFadePanel();
    currentScene = SceneManager::GetActiveScene().name();
    // The handler holds a Ref and tests it, so an event raised after the loader is gone does
    // nothing.
    activeSceneToken = SceneManager::activeSceneChanged.Add(
        [self = engine::Ref<SceneLoader>(this)](engine::Scene& previous, engine::Scene& current) {
            if (self) self->OnActiveSceneChanged(previous, current);
        });
    // Comes last: the load needs the instance, the fade panel and the current scene name set
    // above.
    if (!firstScene.empty()) LoadScene(firstScene, SceneTransition::Fade);
}

void SceneLoader::CreateFadePanel() {
    engine::Canvas* canvas = Initialiser::SystemCanvas();
    if (!canvas) {
        // Without the shared overlay the panel gets a canvas of its own on the loader's object.
        Debug::LogWarning("SceneLoader: no system canvas is published; the fade uses a canvas of its own");
        GameObject& own = GameObject::Create<engine::RectTransform>("Fade Canvas", &transform());
        canvas = &own.AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(1000);
    }
    // The panel blocks input while it fades, which needs a raycaster on its canvas.
    if (!canvas->gameObject().GetComponent<engine::GraphicRaycaster>())
        canvas->gameObject().AddComponent<engine::GraphicRaycaster>();

    GameObject& object = GameObject::Create<engine::RectTransform>("Scene Fade Panel", &canvas->transform());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetLocalScale(engine::Vector3::one);
    rect.SetLocalPosition(engine::Vector3::zero);
    // Anchors from zero to one with no extra size make the panel fill its canvas.
    rect.SetAnchorMin(engine::Vector2::zero);
    rect.SetAnchorMax(engine::Vector2::one);
    rect.SetSizeDelta(engine::Vector2::zero);
    auto& image = object.AddComponent<engine::Image>();
    // Black but fully transparent; the fades change only the alpha. The object stays inactive
    // until FadePanel needs it.
    image.SetColor(engine::Color(0, 0, 0, 0));
    image.SetRaycastTarget(true);
    object.SetActive(false);
    fadePanel = &image;
}

void SceneLoader::OnDestroy() {
    if (!registered) return;
    SceneManager::activeSceneChanged.Remove(activeSceneToken);
    if (instance.get() == this) instance.reset();
    PendingFadeCallbacks().clear();
}

void SceneLoader::ResetStatics() {
    instance.reset();
    currentScene.clear();
    PendingFadeCallbacks().clear();
}

const std::string& SceneLoader::PrevScene() {
    static const std::string none;
    SceneLoader* loader = instance.get();
    return loader ? loader->prevScene : none;
}

// With no loader this gives a placeholder that no load raises, and a callback stored there is not
// carried over to a loader registered later.
SceneLoader::SceneLoaderCallback& SceneLoader::OnSceneChanged() {
    static SceneLoaderCallback unregistered;
    SceneLoader* loader = instance.get();
    return loader ? loader->onSceneChanged : unregistered;
}

// With entries [A once, B, A] and scene A, index 2 runs, index 1 is skipped, and index 0 is erased
// and then run. Entries that a callback appends are not reached in this pass.
void SceneLoader::RunEvents(std::vector<SceneEvent>& events, const std::string& scene) {
    // From the last entry down, so a run-once event can be removed as it is passed.
    for (std::size_t i = events.size(); i-- > 0;) {
        // The range test is repeated because a callback may have shortened the list through a
        // nested run.
        if (i >= events.size() || events[i].scene != scene) continue;
        // A copy, since the erase below destroys the stored callback and a callback that registers
        // events can reallocate the vector.
        auto callback = events[i].callback;
        if (events[i].callOnce) events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        if (callback) callback();
    }
}

void SceneLoader::LoadScene(const std::string& sceneName, SceneTransition transition) {
    SceneLoader* loader = Loader("LoadScene");
    if (!loader) return;
    // Checked before the leave events, so a wrong name changes no state and runs no callbacks.
    if (!SceneManager::Has(sceneName)) {
        Debug::LogError("SceneLoader: scene '", sceneName,
                        "' cannot be loaded; no scene of that name exists");
        return;
    }
    RunEvents(loader->sceneLeaveEvents, currentScene);
    Debug::Log("SceneLoader: loading scene ", sceneName);
    if (transition == SceneTransition::Fade) {
        loader->fadeTarget = sceneName;
        loader->StartFadeLoad();
    } else {
        // The latest request wins: a fade still on its way to black loads nothing.
        loader->fadeTarget.clear();
        if (loader->onSceneChanged) loader->onSceneChanged();
        SceneManager::LoadScene(sceneName);
    }
    // The names change on request, not when the scene arrives. With None, onSceneChanged still
    // sees the old names; after a normal fade it sees the new ones.
    loader->prevScene = currentScene;
    currentScene = sceneName;
}

// Queues at most one load per fade. If B is requested while the fade for A is darkening, only
// fadeTarget changes and B alone is loaded.
void SceneLoader::StartFadeLoad() {
    if (fadeLoadPending) return;
    fadeLoadPending = true;
    FadePanel([self = engine::Ref<SceneLoader>(this)] {
        SceneLoader* loader = self.get();
        if (!loader) return;
        // Cleared before the load, so a fading request made by onSceneChanged queues a new fade
        // instead of being swallowed.
        loader->fadeLoadPending = false;
        const std::string target = std::move(loader->fadeTarget);
        // A moved-from string has no guaranteed content, so it is emptied explicitly. An empty
        // target means that an unfaded load has replaced this request.
        loader->fadeTarget.clear();
        if (target.empty()) return;
        RemoveSceneTweens();
        if (loader->onSceneChanged) loader->onSceneChanged();
        SceneManager::LoadScene(target);
    });
}

void SceneLoader::ReloadScene(SceneTransition transition) {
    LoadScene(currentScene, transition);
}

void SceneLoader::OnSceneOpened(const std::string& scene, SceneCallback callback, bool callOnce) {
    if (SceneLoader* loader = Loader("OnSceneOpened"))
        loader->sceneOpenEvents.push_back({scene, std::move(callback), callOnce});
}

void SceneLoader::OnSceneLeave(const std::string& scene, SceneCallback callback, bool callOnce) {
    if (SceneLoader* loader = Loader("OnSceneLeave"))
        loader->sceneLeaveEvents.push_back({scene, std::move(callback), callOnce});
}

// Runs the callback at full black and then fades back out. Without a loader or panel it runs the
// callback immediately, so a load is not lost with the visuals.
void SceneLoader::FadePanel(std::function<void()> callback) {
    SceneLoader* loader = Loader("FadePanel");
    engine::Image* panel = loader ? loader->fadePanel.get() : nullptr;
    if (!panel) {
        if (loader) Debug::LogError("SceneLoader: the fade panel is gone; the callback runs at once");
        if (callback) callback();
        return;
    }
    auto& pending = PendingFadeCallbacks();
    pending.push_back(std::move(callback));
    // One fade at a time: a request while the screen goes black waits for the same black. A fade
    // killed from outside (a scene's own RemoveAll) is started again, so its callbacks still run.
    const auto& fading = loader->fadeTween;
    if (pending.size() > 1 && loader->fadingIn && fading && !fading->isKilling) return;

    // Stops a fade-out in progress, so that two tweens do not drive the same alpha.
    if (loader->fadeTween && !loader->fadeTween->isCompleted) loader->fadeTween->Kill();
    // Read before the panel is activated. A hidden panel starts from alpha 0, while one fading out
    // at 0.6 darkens again from 0.6.
    const bool showing = panel->gameObject().activeSelf();
    panel->SetRaycastTarget(true);
    // A panel still fading out turns back from where it is.
    if (!showing) panel->SetColor(CoreExtensions::SetAlpha(panel->color(), 0.0f));
    panel->gameObject().SetActive(true);
    const engine::Ref<SceneLoader> self(loader);
    loader->fadingIn = true;
    loader->fadeTween = TweenExtensions::DOFade(*panel, 1.0f, FADE_DURATION, true)->OnComplete([self] {
        if (SceneLoader* fading = self.get()) fading->fadingIn = false;
        // Moved out first, so a callback that calls FadePanel adds to the emptied shared list and
        // not to the vector being iterated.
        auto callbacks = std::move(PendingFadeCallbacks());
        PendingFadeCallbacks().clear();
        for (auto& black : callbacks)
            if (black) black();
        // Looked up again, because a callback may have destroyed the loader or the panel.
        SceneLoader* loader = self.get();
        engine::Image* image = loader ? loader->fadePanel.get() : nullptr;
        if (!image) return;
        // Made after the callbacks, so nothing they kill can stop it.
        loader->fadeTween =
            TweenExtensions::DOFade(*image, 0.0f, FADE_DURATION, true)->OnComplete([] { HideFadePanel(); });
    });
}

// Ends a fade-out, and can also be called directly. Deactivating the panel is what makes the next
// FadePanel start from transparent.
void SceneLoader::HideFadePanel() {
    SceneLoader* loader = Loader("HideFadePanel");
    engine::Image* panel = loader ? loader->fadePanel.get() : nullptr;
    if (!panel) return;
    panel->SetColor(CoreExtensions::SetAlpha(panel->color(), 0.0f));
    panel->SetRaycastTarget(false);
    panel->gameObject().SetActive(false);
}

void SceneLoader::OnActiveSceneChanged(engine::Scene& /*previous*/, engine::Scene& current) {
    RunEvents(sceneOpenEvents, current.name());
}

// Covers the update, fixed and late lists, since a tween in any of them could still drive an
// object of the scene being left.
void SceneLoader::RemoveSceneTweens() {
    KillSceneTweens(Tween::UpdateTweens());
    KillSceneTweens(Tween::FixedTweens());
    KillSceneTweens(Tween::LateTweens());
}

}  // namespace Kestrune
