/*
 * Stores named build functions and runs them to make new object trees. Each Instantiate opens an
 * AwakeBatch, creates the root, runs the build function, then attaches the root to its parent. The
 * batch lasts until the function returns, so parenting and posing fall inside it.
 */
#include "engine/core/Template.h"

#include <deque>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A deque keeps the addresses of registered templates stable.
std::deque<Template>& Registry() {
    static std::deque<Template> templates;
    return templates;
}
}  // namespace

// Registering a known name swaps the build function in the existing entry, so references handed
// out earlier see the new one.
const Template& Templates::Register(const std::string& name, std::function<void(GameObject&)> build) {
    for (auto& tpl : Registry()) {
        if (tpl.name == name) {
            tpl.build = std::move(build);
            return tpl;
        }
    }
    Registry().push_back(Template{name, std::move(build)});
    return Registry().back();
}

const Template* Templates::Find(const std::string& name) {
    for (const auto& tpl : Registry())
        if (tpl.name == name) return &tpl;
    return nullptr;
}

// Ends the life of every template, so references from Register and pointers from Find must not be
// used afterwards.
void Templates::Clear() { Registry().clear(); }

GameObject& Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    return Instantiate(tpl, parent, worldPositionStays,
                       [](std::string name) -> GameObject& { return GameObject::Create(std::move(name)); });
}

GameObject& Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays, MakeRoot makeRoot) {
    World::AwakeBatch batch;
    GameObject& root = makeRoot(tpl.name + "(Clone)");
    if (tpl.build) tpl.build(root);
    if (parent) root.transform().SetParent(parent, worldPositionStays);
    return root;
}

GameObject& Instantiate(const Template& tpl, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    World::AwakeBatch batch;
    GameObject& root = GameObject::Create(tpl.name + "(Clone)");
    if (tpl.build) tpl.build(root);
    // The local pose is kept here because the next line overwrites position and rotation with
    // world values; the scale stays as built.
    if (parent) root.transform().SetParent(parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
