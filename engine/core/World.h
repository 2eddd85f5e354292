#pragma once
// The engine's registry of live objects and behaviours: creation, activation, destruction and the
// per-frame passes over behaviours. Game code uses GameObject, Object and Engine instead.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class Transform;

class World {
public:
    static World& Get();

    // Awake (and OnEnable) of objects created while a batch is open wait for the batch to close,
    // so a whole scene or template tree is built before any of it wakes.
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour& behaviour);

    void RequestDestroy(GameObject& object);
    void RequestDestroy(GameObject& object, double atTime);
    void RequestDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void ProcessDestroys();
    void ProcessDelayedDestroys();

    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    Scene& NewActiveScene(const std::string& name, int buildIndex);
    void SetDontDestroyOnLoad(GameObject& object);
    // Roots of a scene, in creation order.
    std::vector<GameObject*> RootsOf(const Scene& scene) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Frees everything (engine reset); OnDestroy runs for every awoken behaviour.
    void Clear();

private:
    World();
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour, bool objectDeactivated);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
    template <class F>
    void ForEachStepping(F&& step);
    void Unregister(Behaviour& behaviour);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::map<int, std::vector<Behaviour*>> behaviours_;  // by execution order, then creation
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> pendingAwakes_;
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<double, Ref<GameObject>>> delayedDestroys_;
    // Immediate destroys asked for from inside another one's steps, run once those are done.
    std::vector<Ref<GameObject>> deferredDestroys_;
    int destroyDepth_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    long sequence_ = 0;
    int nextSceneHandle_ = 1;
    // Subtree buffers kept between activation changes, one per nesting level: a callback may change
    // the activation of other objects while an outer walk is still running.
    std::vector<std::unique_ptr<std::vector<GameObject*>>> subtreeBuffers_;
    std::size_t subtreeDepth_ = 0;
};

}  // namespace engine
