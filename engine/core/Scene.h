#pragma once
// Loaded scenes and the scene manager. A scene is a named builder function that creates its objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class World;
    std::string name_;
    int handle_ = 0;
    int buildIndex_ = -1;
    bool loaded_ = false;
};

// A load over frames: progress rises to 0.9, then the scene activates (when allowed) and it is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers a scene; its build index is its registration order.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static std::string NameOf(int buildIndex);
    static int sceneCountInBuildSettings();

    // Replaces the loaded scene at the end of this frame; objects marked to survive loads stay.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads over a few frames; see AsyncOperation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the loaded scene at once (start-up and tests).
    static bool LoadSceneNow(const std::string& name);

    static Scene& GetActiveScene();
    // The scene of objects marked to survive loads.
    static Scene& DontDestroyOnLoadScene();

    static Event<Scene&, Scene&> activeSceneChanged;
    static Event<Scene&> sceneLoaded;
    static Event<Scene&> sceneUnloaded;

    // Frames an asynchronous load spends before it may activate.
    static constexpr int kAsyncLoadFrames = 3;

private:
    friend class Engine;
    friend class World;
    static void ProcessRequests();
    static void Reset(bool keepRegistry);
};

}  // namespace engine
