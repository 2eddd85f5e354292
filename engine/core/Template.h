#pragma once
// Templates: named factories that build an object tree; Instantiate builds a fresh copy.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    // Fills the root object (named after the template) with components and children.
    std::function<void(GameObject& root)> build;
};

class Templates {
public:
    static const Template& Register(const std::string& name, std::function<void(GameObject&)> build);
    static const Template* Find(const std::string& name);
    static void Clear();
};

// Builds a copy under `parent` (local pose as built) or, with `worldPositionStays`, keeping its world pose.
// Every Awake of the copy runs after the whole tree is built.
GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

using MakeRoot = GameObject& (*)(std::string name);
GameObject& Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays, MakeRoot makeRoot);

// The same, with a root whose transform is a TRootTransform: a UI copy takes
// `Instantiate<RectTransform>` so that it has a rectangle of its own.
template <class TRootTransform>
GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Instantiate(tpl, parent, worldPositionStays, [](std::string name) -> GameObject& {
        return GameObject::Create<TRootTransform>(std::move(name));
    });
}

}  // namespace engine
