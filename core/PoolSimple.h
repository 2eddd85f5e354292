#pragma once
// A list of instances of one template: an instance is free while inactive, a caller takes one and gives
// it back by deactivating it, and an empty pool may grow by one.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Kestrune {

class PoolSimple {
public:
    PoolSimple() = default;
    PoolSimple(std::string name_, const engine::Template* objectToPool_, int poolSize_, bool willGrow_,
               engine::Transform* objectsContainer_ = nullptr);
    virtual ~PoolSimple() = default;

    std::string name;
    const engine::Template* objectToPool = nullptr;
    int poolSize = 10;
    bool willGrow = true;
    engine::Ref<engine::Transform> objectsContainer;
    // Every instance made, in creation order; an instance destroyed with its scene reads as empty.
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;

    virtual void InitializePool();
    engine::GameObject* GetPooledObject(bool activateObject = true);
    engine::GameObject* GetPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject = true);
    // One more instance; none when there is no template.
    engine::GameObject* AddObjectToPool();
    void ReturnToPoolEverything(bool resetParent = false);

protected:
    virtual void InitPooledObject(engine::GameObject& /*instance*/) {}
    // A free instance's index, growing the pool if allowed, or -1.
    int GetPooledObjectIndex(bool checkTypeActiveSelf);
    engine::GameObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                        const engine::Vector3& position);
};

}  // namespace Kestrune
