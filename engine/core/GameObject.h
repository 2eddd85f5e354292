/*
 * Declares the scene object that owns its components and answers typed searches over them, over
 * its children and over its parents. Create builds the object, installs its transform as the first
 * component and only then passes ownership on through Adopt, so the tree searches can rely on a
 * transform being there. The searches share one filter, GetComponent, or its list form, which
 * hides components already marked for destruction. The Component shortcuts are defined at the end
 * because they need the complete GameObject type.
 */
#pragma once
// A scene object: name, tag, layer, active state, a transform and components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the active scene (or under `parent`, in the parent's scene).
    // A UI object passes its rectangle transform type: `GameObject::Create<RectTransform>(...)`.
    template <class TTransform = Transform>
    static GameObject& Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        // The constructor is private, so make_unique could not call it. The unique_ptr frees the
        // object if installing the transform throws.
        auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        object->InstallTransform(std::make_unique<TTransform>());
        return Adopt(std::move(object), parent);
    }

    ~GameObject() override;

    // Valid once InstallTransform has run, which Create does before it hands the object out.
    Transform& transform() const { return *transform_; }
    Scene* scene() const;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // The constructor of T runs before AttachComponent sets gameObject_, so it cannot use its
        // object yet.
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            // A component marked for destruction can still sit in the list, so it is skipped. The
            // first match in the order of attachment wins, and the transform can match too, as it
            // is in the same list.
            if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyRequested_) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyRequested_) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        // On failure the caller's pointer is overwritten with null.
        out = GetComponent<T>();
        return out != nullptr;
    }

    // The raw list: unlike GetComponent it does not filter out components marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Searches every live object in loaded scenes.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void InstallTransform(std::unique_ptr<Transform> transform);
    void AttachComponent(std::unique_ptr<Component> component);
    static GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);

    // Not owning: it points at the transform held by components_[0], which is why that entry must
    // outlive the others.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // components_[0] is the transform
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool freeing_ = false;     // set while World frees this object's subtree
    bool destroying_ = false;  // its disable and destroy steps have run or are running
    Scene* scene_ = nullptr;  // the scene of a root; children read their root's
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // The recursive call repeats this test on each child visited, so an inactive child hides its
    // whole subtree. With includeInactive the test is skipped at each level.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    // Depth first: the object itself, then each child's full subtree in child order. A match deep
    // under the first child beats one directly on the second.
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < transform_->childCount(); ++i) {
        if (T* found = transform_->GetChild(i)->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    // Same order as GetComponentInChildren, so its result is the first element here.
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (int i = 0; i < transform_->childCount(); ++i) {
        for (T* child : transform_->GetChild(i)->gameObject().GetComponentsInChildren<T>(includeInactive))
            found.push_back(child);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, and activity is not tested, so a component on an inactive ancestor is
    // found as well.
    for (Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // Needs gameObject_, which is set on attachment, so call these shortcuts only on an attached
    // component.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
