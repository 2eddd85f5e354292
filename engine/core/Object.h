#pragma once
// Base of every scene object, component and asset, and the weak handle that refers to one.
//
// Property convention of the whole engine layer: a getter is named like the property (`name()`,
// `position()`), its setter is `Set` + the name (`SetName`, `SetPosition`).
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Component;
struct Template;
class Transform;

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::int64_t GetInstanceID() const { return instanceId_; }

    // Destroy takes effect at the end of the frame; handles read as gone from then on.
    static void Destroy(GameObject* object);
    static void Destroy(GameObject& object) { Destroy(&object); }
    static void Destroy(Component* component);
    // Destroys after `delay` seconds of scaled time.
    static void Destroy(GameObject* object, float delay);
    // Removes at once, with the disable and destroy steps; for tests and unloads.
    static void DestroyImmediate(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);
    static void DontDestroyOnLoad(GameObject& object) { DontDestroyOnLoad(&object); }

    // The life token that weak handles watch; it is released when the object is freed.
    const std::shared_ptr<void>& LifeToken() const { return life_; }

private:
    std::string name_;
    std::int64_t instanceId_;
    std::shared_ptr<void> life_;
};

// A weak handle: reads as empty once the object it refers to has been freed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = object->LifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
