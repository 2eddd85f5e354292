#pragma once
// The view root's scene objects, as its template lays them out: the root canvas (drawn above the
// game's HUD, below the fades and toasts) with the UI camera it renders through until the game hands
// over its own, the scene, panel and overlay layers stretched over it, the dim mask among the panels
// and the cover for scene changes.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppRoot.h"

namespace Reward {

class AppRootTemplate {
public:
    static constexpr const char* kObjectName = "AppRoot";
    static constexpr const char* kCameraName = "UICamera";
    static constexpr int kSortingOrder = 500;

    // Builds the layers under the root's object and assigns them to its fields.
    static void Build(AppRoot& root);

    // A new root object of type T (AppRoot or a root derived from it) with its layers; it wakes once
    // it is complete, so a root that exists already takes its place at once.
    template <class T = AppRoot>
    static T& Create() {
        engine::World::AwakeBatch batch;
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>(kObjectName);
        T& root = object.AddComponent<T>();
        Build(root);
        return root;
    }
};

}  // namespace Reward
