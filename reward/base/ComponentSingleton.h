#pragma once
// Lazy singletons. ComponentSingleton: a component on a long-lived scene object, found in the loaded
// scenes or created on first use; a second instance destroys its whole object. ServiceSingleton: a
// plain object made once under a lock.
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Reward {

// T names its object with `static constexpr const char* kObjectName` and calls Claim from Awake.
template <class T>
class ComponentSingleton {
public:
    // The instance, finding or creating it. Main thread only.
    static T* Instance() {
        if (T* stored = instance_.get(); stored && !stored->IsDestroyRequested()) return stored;
        for (const auto& object : engine::World::Get().objects()) {
            if (!object || object->IsDestroyRequested()) continue;
            if (T* found = object->template GetComponent<T>()) {
                instance_ = found;
                return found;
            }
        }
        engine::GameObject& object = engine::GameObject::Create(T::kObjectName);
        T& created = object.AddComponent<T>();
        // Awake may be deferred inside a scene build; the instance is ours from now on either way.
        instance_ = &created;
        engine::Object::DontDestroyOnLoad(object);
        return &created;
    }

    // The instance when one lives; never creates.
    static T* Existing() {
        T* stored = instance_.get();
        return stored && !stored->IsDestroyRequested() ? stored : nullptr;
    }

    // From T's Awake: true when `candidate` is (now) the instance; otherwise its object is destroyed.
    static bool Claim(T& candidate) {
        T* stored = Existing();
        if (stored && stored != &candidate) {
            engine::Object::Destroy(candidate.gameObject());
            return false;
        }
        instance_ = &candidate;
        engine::Object::DontDestroyOnLoad(candidate.gameObject());
        return true;
    }

private:
    inline static engine::Ref<T> instance_;
};

// T keeps its constructor private and befriends ServiceSingleton<T>.
template <class T>
class ServiceSingleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>,
                      "a service singleton's constructor must not be public: only Instance() makes it");
        // A function-local static is made once, under the runtime's lock.
        static T instance;
        return instance;
    }
};

}  // namespace Reward
