/*
 * Carries out the parts of a scene object that need World or a walk up the transform chain.
 * Creation, attaching and activity changes first set this object's own fields, then hand over to
 * World. Name and tag lookups scan World's object list and pass over empty slots, objects marked
 * for destruction and inactive ones. Scene and hierarchy activity are not cached but worked out
 * from the parents on each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    // The raw pointer is taken first, because the move below empties the unique_ptr.
    transform_ = transform.get();
    transform->gameObject_ = this;
    transform->SetName(name());
    components_.push_back(std::move(transform));
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    return World::Get().Adopt(std::move(object), parent);
}

// The back pointer, name and ownership are in place before World is told, so it receives a fully
// linked component.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.gameObject_ = this;
    ref.SetName(name());
    components_.push_back(std::move(component));
    World::Get().OnComponentAttached(ref);
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    // Only the root's scene_ counts, so moving a child under another root changes its scene with
    // no update here.
    return t->gameObject().scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, since World needs the old hierarchy state. Under an
    // inactive parent it is false both before and after.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    World::Get().OnActiveChanged(*this, was);
}

GameObject* GameObject::Find(const std::string& name) {
    for (const auto& go : World::Get().objects()) {
        if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->name() == name) return go.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& go : World::Get().objects()) {
        if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->tag_ == tag) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (const auto& go : World::Get().objects()) {
        if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->tag_ == tag) found.push_back(go.get());
    }
    return found;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::Get().RootsOf(*this); }

}  // namespace engine
