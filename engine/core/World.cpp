/*
 * Owns the scene objects and drives the life of their behaviours. A new behaviour is listed by
 * execution order, woken at once or when the outermost AwakeBatch closes, and queued for Start,
 * after which the stepping passes reach it. Destroy requests collect in queues that
 * ProcessDestroys empties, while DestroyNow runs the steps and frees a tree at once. Callbacks can
 * re-enter this code, so loops use indices and Ref handles, and flags are set before the call they
 * guard. Removed behaviours leave null entries in the stepping lists until ProcessDestroys closes
 * the gaps.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <new>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

World& World::Get() {
    // Never destroyed: at exit, objects still alive would otherwise be freed after the registries
    // (statics made later, so gone earlier) that their components leave on destruction. Objects
    // are freed by Engine::Reset or not at all, whatever the entry point remembers to call.
    alignas(World) static unsigned char storage[sizeof(World)];
    // The local static makes construction run once, on the first call. The constructor must not
    // reach Get itself, since re-entering the initialisation of a local static is undefined.
    static World* const world = ::new (static_cast<void*>(storage)) World();
    return *world;
}

World::World() {
    auto persistent = std::make_unique<Scene>();
    persistent->name_ = "DontDestroyOnLoad";
    persistent->handle_ = -1;
    persistent->loaded_ = true;
    // The raw pointer is taken before the move, which leaves the local one null.
    persistent_ = persistent.get();
    scenes_.push_back(std::move(persistent));
    NewActiveScene("Untitled", -1);
}

// Frees the previously active scene, so pointers to it end with this call. Clear therefore calls
// it only after the objects, whose scene_ may point there, are gone.
Scene& World::NewActiveScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->handle_ = nextSceneHandle_++;
    scene->buildIndex_ = buildIndex;
    scene->loaded_ = true;
    Scene* previous = active_;
    active_ = scene.get();
    scenes_.push_back(std::move(scene));
    if (previous) {
        previous->loaded_ = false;
        scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                     [previous](const std::unique_ptr<Scene>& s) { return s.get() == previous; }),
                      scenes_.end());
    }
    return *active_;
}

World::AwakeBatch::AwakeBatch() { ++World::Get().batchDepth_; }

World::AwakeBatch::~AwakeBatch() {
    World& world = World::Get();
    // Batches nest by count, and only the outermost one wakes the queue.
    if (--world.batchDepth_ > 0) return;
    // Index loop: an Awake may create objects, which queue behind the current ones.
    for (std::size_t i = 0; i < world.pendingAwakes_.size(); ++i) {
        Behaviour* behaviour = world.pendingAwakes_[i].get();
        // State is checked again because an earlier Awake may have destroyed or deactivated this
        // one. A behaviour skipped as inactive is woken by OnActiveChanged later.
        if (behaviour && !behaviour->IsDestroyRequested() && behaviour->gameObject().activeInHierarchy())
            world.Activate(*behaviour);
    }
    world.pendingAwakes_.clear();
}

// Takes ownership and assigns the active scene, whatever scene the parent is in. The object keeps
// its local pose under the parent.
GameObject& World::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& ref = *object;
    ref.scene_ = active_;
    objects_.push_back(std::move(object));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

void World::OnComponentAttached(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviour->sequence_ = ++sequence_;
    // Listed even while inactive, since ForEachStepping filters by state. ExecutionOrder must go
    // on returning the same value, because Unregister finds the list by it.
    behaviours_[behaviour->ExecutionOrder()].push_back(behaviour);
    if (!behaviour->gameObject().activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        pendingAwakes_.emplace_back(behaviour);
    } else {
        Activate(*behaviour);
    }
}

// Awake runs once, even for a disabled behaviour; OnEnable runs on each change to enabled and
// active. The flags make repeated calls do nothing, so a behaviour may be queued twice.
void World::Activate(Behaviour& behaviour) {
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
    // Read after Awake, which may have disabled the behaviour, deactivated its object or asked for
    // its destruction.
    if (behaviour.enabled_ && !behaviour.onEnableCalled_ && !behaviour.IsDestroyRequested() &&
        behaviour.gameObject().activeInHierarchy()) {
        behaviour.onEnableCalled_ = true;
        behaviour.OnEnable();
        // Without startQueued_, switching off and on again before the first Start would queue it
        // twice.
        if (!behaviour.started_ && !behaviour.startQueued_) {
            behaviour.startQueued_ = true;
            pendingStarts_.emplace_back(&behaviour);
        }
    }
}

void World::Deactivate(Behaviour& behaviour, bool objectDeactivated) {
    // Disabling only the behaviour leaves its routines running; deactivating or destroying its
    // object stops them.
    if (objectDeactivated) RoutineRunner::StopAll(behaviour);
    // OnDisable is paired with an earlier OnEnable, so a behaviour that was never enabled gets
    // neither.
    if (behaviour.onEnableCalled_) {
        behaviour.onEnableCalled_ = false;
        behaviour.OnDisable();
    }
}

// Appends parents before children and does not clear out first, so callers reusing a buffer must
// empty it.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    const bool nowActive = object.activeInHierarchy();
    // Switching an object on under an inactive parent changes nothing in the hierarchy and ends
    // here.
    if (nowActive == wasActiveInHierarchy) return;
    if (subtreeDepth_ == subtreeBuffers_.size())
        subtreeBuffers_.push_back(std::make_unique<std::vector<GameObject*>>());
    // The buffer's address stays put when a nested change adds a level.
    std::vector<GameObject*>& subtree = *subtreeBuffers_[subtreeDepth_];
    // Gives the buffer back on each way out. Clearing keeps its capacity, so later changes at this
    // depth can reuse the memory.
    struct Level {
        std::size_t& depth;
        std::vector<GameObject*>& buffer;
        ~Level() {
            buffer.clear();
            --depth;
        }
    } level{++subtreeDepth_, subtree};
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        // Components may be added by the callbacks; walk by index over the ones present now.
        const std::size_t count = go->components_.size();
        // Both bounds are needed: count leaves out components added by callbacks, and the current
        // size guards against removed ones.
        for (std::size_t i = 0; i < count && i < go->components_.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (!behaviour || behaviour->IsDestroyRequested()) continue;
            if (nowActive) {
                // Skips children that are switched off themselves, and objects that a callback has
                // just deactivated again.
                if (!go->activeInHierarchy()) continue;
                // Only a first Awake waits for the batch; a behaviour already awoken is enabled
                // right away.
                if (batchDepth_ > 0 && !behaviour->awoken_) {
                    pendingAwakes_.emplace_back(behaviour);
                } else {
                    Activate(*behaviour);
                }
            } else {
                Deactivate(*behaviour, true);
            }
        }
    }
}

void World::OnEnabledChanged(Behaviour& behaviour) {
    // On an inactive object only the flag changes; Activate reads enabled_ once the object becomes
    // active.
    if (!behaviour.gameObject().activeInHierarchy() || behaviour.IsDestroyRequested()) return;
    if (behaviour.enabled_) {
        Activate(behaviour);
    } else {
        Deactivate(behaviour, false);
    }
}

void World::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    // The flag drops repeated requests and makes the waking, starting and stepping code pass over
    // a behaviour that reports it.
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

// Sets no flag, so the object lives on normally until ProcessDelayedDestroys finds its time
// reached.
void World::RequestDestroy(GameObject& object, double atTime) { delayedDestroys_.emplace_back(atTime, &object); }

void World::RequestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("Destroying a transform is not allowed; destroy its object instead: ",
                        component.gameObject().name());
        // Returns before the flag is set, so the transform stays fully usable.
        return;
    }
    component.destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

// Writes null instead of erasing, because a stepping pass may be walking this list by index and
// erasing would shift its entries.
void World::Unregister(Behaviour& behaviour) {
    auto it = behaviours_.find(behaviour.ExecutionOrder());
    if (it == behaviours_.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), &behaviour);
    if (found != list.end()) {
        *found = nullptr;
        behavioursHaveHoles_ = true;
    }
}

void World::DestroyNow(GameObject& object) {
    // Already being destroyed by an outer call (a destroy step destroying its own tree): that call
    // frees it once every step has run.
    if (object.destroying_) return;
    std::vector<GameObject*> subtree;
    if (destroyDepth_ > 0) {
        // A root above a tree whose steps are running waits for them, so they all run once.
        CollectSubtree(object, subtree);
        // One object already being destroyed below this root is enough to postpone the whole
        // request.
        if (std::any_of(subtree.begin(), subtree.end(), [](GameObject* go) { return go->destroying_; })) {
            object.destroyRequested_ = true;
            deferredDestroys_.emplace_back(&object);
            return;
        }
    }
    // Lowers the depth on every return, so the count tells nested calls from the outermost one.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++destroyDepth_};
    // Callbacks may free objects, so the root and the doomed ones are held by Ref and looked up
    // again after each step.
    Ref<GameObject> root(object);
    std::vector<Ref<GameObject>> doomed;
    // Steps may create or re-parent objects under the tree, or destroy parts of it at once: each
    // round takes in whatever now hangs under the root, until a round finds nothing new.
    for (int round = 0; root && round < 16; ++round) {
        subtree.clear();
        CollectSubtree(*root, subtree);
        const std::size_t first = doomed.size();
        for (GameObject* go : subtree) {
            // Objects from earlier rounds are skipped, so their steps do not run twice.
            if (go->destroying_) continue;
            go->destroying_ = true;
            go->destroyRequested_ = true;
            doomed.emplace_back(go);
        }
        // Nothing was added since the last round, so the tree has settled.
        if (doomed.size() == first) break;
        // Disable steps first, then destroy steps, parents before children.
        for (std::size_t k = first; k < doomed.size(); ++k) {
            GameObject* go = doomed[k].get();
            for (std::size_t i = 0; go && i < go->components_.size(); ++i) {
                if (auto* behaviour = dynamic_cast<Behaviour*>(go->components_[i].get()))
                    Deactivate(*behaviour, true);
                // The callback may have freed the object; a null here ends the loop before
                // components_ is read.
                go = doomed[k].get();
            }
        }
        for (std::size_t k = first; k < doomed.size(); ++k) {
            GameObject* go = doomed[k].get();
            for (std::size_t i = 0; go && i < go->components_.size(); ++i) {
                if (auto* behaviour = dynamic_cast<Behaviour*>(go->components_[i].get())) {
                    behaviour->destroyRequested_ = true;
                    RoutineRunner::StopAll(*behaviour);
                    // A behaviour that never had its Awake gets no OnDestroy either.
                    if (behaviour->awoken_) behaviour->OnDestroy();
                    if (!doomed[k]) break;  // its object went meanwhile, behaviours and all
                    Unregister(*behaviour);
                }
                go = doomed[k].get();
            }
        }
    }
    if (root) {
        // Takes the root out of its parent's child list before it is freed, so no pointer to it
        // stays there.
        root->transform().DetachFromParent();
        // Whatever still hangs under the root goes with it, steps run or not (a step kept adding).
        subtree.clear();
        CollectSubtree(*root, subtree);
        bool logged = false;
        for (GameObject* go : subtree) {
            if (go->destroying_) continue;
            if (!logged)
                Debug::LogError("Objects kept being added under ", root->name(), " while it was destroyed");
            logged = true;
            go->destroyRequested_ = true;
            go->destroying_ = true;
            doomed.emplace_back(go);
        }
    }
    // Children go with their root: free the whole subtree in one pass over the objects. An object
    // moved out of the tree by a step still goes, and leaves its new parent first.
    for (const auto& ref : doomed) {
        // The marks are set in a pass of their own, so the next loop can tell whether a parent is
        // leaving too, whatever the order.
        if (GameObject* go = ref.get()) go->freeing_ = true;
    }
    for (const auto& ref : doomed) {
        GameObject* go = ref.get();
        if (!go) continue;
        Transform* parent = go->transform().parent();
        if (parent && !parent->gameObject().freeing_) go->transform().DetachFromParent();
        // A behaviour added to the object after its steps ran must not stay on the stepping lists.
        for (const auto& component : go->components_) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour && !behaviour->destroyRequested_) Unregister(*behaviour);
        }
    }
    std::vector<std::unique_ptr<GameObject>> freed;
    for (auto& owned : objects_) {
        // Moving the pointer out leaves null in objects_, which the erase below removes in one go.
        if (owned && owned->freeing_) freed.push_back(std::move(owned));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    for (auto& go : freed) {
        // The objects are freed in list order, not by hierarchy. Cutting the links first means no
        // transform here still points to one already freed.
        go->transform_->children_.clear();
        go->transform_->parent_ = nullptr;
    }
    // The destructors run here, after objects_ has been compacted.
    freed.clear();
    // Only the outermost call takes up the postponed trees. The depth is still 1, so calls made
    // from this loop leave the list to it, and trees they postpone are picked up here as well.
    if (destroyDepth_ == 1) {
        while (!deferredDestroys_.empty()) {
            Ref<GameObject> next = deferredDestroys_.back();
            deferredDestroys_.pop_back();
            if (GameObject* go = next.get()) DestroyNow(*go);
        }
    }
}

void World::ProcessDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].first <= now) {
            // Only queues the object; its steps run in ProcessDestroys. A null means it was freed
            // before its time came.
            if (GameObject* go = delayedDestroys_[i].second.get()) RequestDestroy(*go);
            // The next entry moves into slot i, so i does not advance on this path.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void World::ProcessDestroys() {
    // Destroy steps may ask for more destroys; finish them in this frame, with a guard.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // The queue is moved out first, so requests made by the callbacks collect in a fresh one
        // and are handled in the next round. Requests left after 16 rounds stay queued for the
        // next call.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* component = ref.get();
            if (!component) continue;
            // Held separately because OnDestroy may free the owner, whose component list is needed
            // below.
            Ref<GameObject> owner(component->gameObject());
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                Deactivate(*behaviour, true);
                if (ref && behaviour->awoken_) behaviour->OnDestroy();
                // A step that destroyed the whole object at once took this component with it.
                if (!ref || !owner) continue;
                // Must come before the erase, which frees the behaviour the stepping list still
                // points to.
                Unregister(*behaviour);
            }
            auto& list = owner->components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [component](const std::unique_ptr<Component>& c) { return c.get() == component; }),
                       list.end());
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (GameObject* go = ref.get()) DestroyNow(*go);
        }
    }
    // Closing the gaps shifts entries, so this must not run inside a stepping pass, which relies
    // on fixed indices and a fixed count.
    if (behavioursHaveHoles_) {
        for (auto& [order, list] : behaviours_) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        behavioursHaveHoles_ = false;
    }
}

void World::RunPendingStarts() {
    // The size is read on each turn, so a Start that enables another behaviour gets that one
    // started in the same call.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i].get();
        if (!behaviour) continue;
        // Cleared before the checks, so a behaviour skipped because it is disabled can be queued
        // again by its next OnEnable.
        behaviour->startQueued_ = false;
        if (behaviour->started_ || behaviour->IsDestroyRequested() || !behaviour->isActiveAndEnabled()) continue;
        behaviour->started_ = true;
        behaviour->Start();
    }
    pendingStarts_.clear();
}

template <class F>
void World::ForEachStepping(F&& step) {
    for (auto& [order, list] : behaviours_) {
        // Behaviours added during the pass start next frame; index loop survives growth.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* behaviour = behaviours_[order][i];
            // Null marks a behaviour removed by Unregister. The state is read just before the
            // step, so a behaviour disabled earlier in the pass is left out.
            if (!behaviour || !behaviour->started_ || !behaviour->enabled_ || behaviour->IsDestroyRequested() ||
                !behaviour->gameObject().activeInHierarchy())
                continue;
            step(*behaviour);
        }
    }
}

void World::FixedUpdateAll() {
    ForEachStepping([](Behaviour& b) { b.FixedUpdate(); });
}
void World::UpdateAll() {
    ForEachStepping([](Behaviour& b) { b.Update(); });
}
void World::LateUpdateAll() {
    ForEachStepping([](Behaviour& b) { b.LateUpdate(); });
}
// Goes through the same filter as the updates, so disabled, inactive or not yet started behaviours
// do not hear of it; focus and quit work alike.
void World::SendApplicationPause(bool paused) {
    ForEachStepping([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachStepping([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachStepping([](Behaviour& b) { b.OnApplicationQuit(); });
}

void World::SetDontDestroyOnLoad(GameObject& object) {
    Transform& root = *object.transform().root();
    if (&root != &object.transform()) {
        Debug::LogWarning("Only root objects survive scene loads; marking the root of ", object.name());
    }
    // Only the root's scene changes. Its children keep their own scene_, which RootsOf ignores
    // because it looks at parentless objects.
    root.gameObject().scene_ = persistent_;
}

// Returns a snapshot of raw pointers in the order of objects_; destroying objects makes the
// entries stale.
std::vector<GameObject*> World::RootsOf(const Scene& scene) const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_) {
        if (go && !go->transform().parent() && go->scene_ == &scene) roots.push_back(go.get());
    }
    return roots;
}

void World::Clear() {
    // Destroy steps may create new objects, so the roots are collected again, up to 8 times.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        std::vector<GameObject*> roots;
        for (const auto& go : objects_)
            if (go && !go->transform().parent()) roots.push_back(go.get());
        // Destroying one root may free another in the list, which its Ref then reports as null.
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& ref : refs)
            if (GameObject* go = ref.get()) DestroyNow(*go);
    }
    // Objects left after the last round are freed here without their destroy steps.
    objects_.clear();
    behaviours_.clear();
    behavioursHaveHoles_ = false;
    pendingStarts_.clear();
    pendingAwakes_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
    deferredDestroys_.clear();
    // No AwakeBatch may be open across this reset, since its destructor would take the count below
    // zero.
    batchDepth_ = 0;
    sequence_ = 0;
    RoutineRunner::Clear();
    persistent_->loaded_ = true;
    // Replaces the active scene but keeps the persistent one. nextSceneHandle_ is not reset, so
    // the new scene gets a fresh handle.
    NewActiveScene("Untitled", -1);
}

}  // namespace engine
