#pragma once
// Delivers an event to the components of an object that implement its handler interface.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls `method` on every live, enabled handler on `target`; returns whether any was found.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target) return false;
        std::vector<Ref<Component>> found;
        for (const auto& component : target->components()) {
            if (dynamic_cast<Handler*>(component.get()) && ShouldSendTo(*component))
                found.emplace_back(component.get());
        }
        // Handlers may destroy objects or add components, so each is checked again before the call.
        for (const Ref<Component>& ref : found) {
            Component* component = ref.get();
            if (!component || !ShouldSendTo(*component)) continue;
            (dynamic_cast<Handler*>(component)->*method)(data);
        }
        return !found.empty();
    }

    // The first object from `root` upwards with a handler for the event.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
        }
        return nullptr;
    }

    // Delivers to the first handler from `root` upwards; returns the object that handled it.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute<Handler>(handler, data, method);
        return handler;
    }

    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (dynamic_cast<Handler*>(component.get()) && ShouldSendTo(*component)) return true;
        }
        return false;
    }

private:
    static bool ShouldSendTo(const Component& component) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
            return behaviour->isActiveAndEnabled();
        return component.gameObject().activeInHierarchy();
    }
};

}  // namespace engine
