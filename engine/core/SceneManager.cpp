/*
 * Keeps the registry of scene builders and turns load requests into a change of the active scene.
 * LoadScene and LoadSceneAsync only record a request in the shared State; ProcessRequests advances
 * and carries out those requests, and LoadSceneNow does the actual swap. The swap runs in a fixed
 * order: destroy the old roots, report the unload, create the new scene, run its builder, then
 * raise the change and load events.
 */
#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Event<Scene&, Scene&> SceneManager::activeSceneChanged;
Event<Scene&> SceneManager::sceneLoaded;
Event<Scene&> SceneManager::sceneUnloaded;

namespace {

struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

struct State {
    std::vector<Registered> scenes;
    std::optional<std::string> pending;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};

// A function-local static is built on first use, so Register also works from static initialisers
// in other source files.
State& S() {
    static State state;
    return state;
}

// The result points into the scenes vector, so a later Register that grows the vector leaves it
// dangling. Use it before any code that might register.
const Registered* FindScene(const std::string& name) {
    for (const auto& scene : S().scenes)
        if (scene.name == name) return &scene;
    return nullptr;
}

int IndexOf(const std::string& name) {
    const auto& scenes = S().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// A known name gets its builder replaced in place, which keeps its build index; a new name takes
// the next index.
void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& scene : S().scenes) {
        if (scene.name == name) {
            scene.builder = std::move(builder);
            return;
        }
    }
    S().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::Has(const std::string& name) { return FindScene(name) != nullptr; }

// An index out of range gives an empty string, which LoadScene(int) takes to mean that there is no
// such scene.
std::string SceneManager::NameOf(int buildIndex) {
    const auto& scenes = S().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return {};
    return scenes[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().scenes.size()); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Debug::LogError("Scene '", name, "' is not registered and cannot be loaded");
        return;
    }
    // There is one slot, so the last of several calls before the next ProcessRequests wins.
    S().pending = name;
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = NameOf(buildIndex);
    if (name.empty()) {
        Debug::LogError("No scene has build index ", buildIndex);
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = name;
    // An unknown name returns an operation that is already done and never queued, so a caller
    // polling isDone does not wait forever.
    if (!Has(name)) {
        Debug::LogError("Scene '", name, "' is not registered and cannot be loaded");
        operation->done_ = true;
        operation->progress_ = 1;
        return operation;
    }
    S().loads.push_back(operation);
    return operation;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    const Registered* scene = FindScene(name);
    if (!scene) {
        Debug::LogError("Scene '", name, "' is not registered and cannot be loaded");
        return false;
    }
    auto builder = scene->builder;  // the builder may register scenes
    World& world = World::Get();
    Scene& previous = world.activeScene();
    // Unload: every root of the old scene goes, with its disable and destroy steps.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* root : world.RootsOf(previous)) roots.emplace_back(root);
    // The roots were gathered into a separate list first, and each Ref is checked again here,
    // because destroying one root may take another with it.
    for (auto& ref : roots)
        if (GameObject* go = ref.get()) world.DestroyNow(*go);
    world.ProcessDestroys();
    // Must come before NewActiveScene, after which `previous` no longer stands for the old scene.
    sceneUnloaded.Invoke(previous);

    Scene& loaded = world.NewActiveScene(name, IndexOf(name));
    {
        // The inner braces end the batch before the events below are raised.
        World::AwakeBatch batch;
        if (builder) builder();
    }
    // `previous` is gone; report the new scene for both sides like a fresh start.
    activeSceneChanged.Invoke(loaded, loaded);
    sceneLoaded.Invoke(loaded);
    return true;
}

void SceneManager::ProcessRequests() {
    auto& state = S();
    // Asynchronous loads advance one step a frame.
    for (std::size_t i = 0; i < state.loads.size(); ++i) {
        auto operation = state.loads[i];
        // With three load frames progress goes about 0.3, 0.6, 0.9, so the third pass is the first
        // that can activate. A load that is held back stays in the list at 0.9.
        operation->progress_ = std::min(0.9f, operation->progress_ + 0.9f / kAsyncLoadFrames);
        if (operation->progress_ >= 0.9f && operation->allowSceneActivation && !state.pending) {
            // Erased before loading, because the builder or a listener may call LoadSceneAsync and
            // change this list. The local shared_ptr keeps the operation alive meanwhile.
            state.loads.erase(state.loads.begin() + static_cast<long>(i));
            LoadSceneNow(operation->sceneName_);
            operation->progress_ = 1;
            operation->done_ = true;
            operation->completed.Invoke(*operation);
            break;  // one activation a frame
        }
    }
    // Also picks up a LoadScene call made during the activation above, in this same pass.
    if (state.pending) {
        const std::string name = *state.pending;
        // Cleared before the load, so that a LoadScene call from the builder or a listener is kept
        // for the next pass.
        state.pending.reset();
        LoadSceneNow(name);
    }
}

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }
Scene& SceneManager::DontDestroyOnLoadScene() { return World::Get().persistentScene(); }

void SceneManager::Reset(bool keepRegistry) {
    auto& state = S();
    if (!keepRegistry) state.scenes.clear();
    state.pending.reset();
    state.loads.clear();
    activeSceneChanged.Clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

}  // namespace engine
