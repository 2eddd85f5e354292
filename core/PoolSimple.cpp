#include "core/PoolSimple.h"

#include "engine/core/Debug.h"

namespace Kestrune {

PoolSimple::PoolSimple(std::string name_, const engine::Template* objectToPool_, int poolSize_,
                       bool willGrow_, engine::Transform* objectsContainer_)
    : name(std::move(name_)),
      objectToPool(objectToPool_),
      poolSize(poolSize_),
      willGrow(willGrow_),
      objectsContainer(objectsContainer_) {
    InitializePool();
}

void PoolSimple::InitializePool() {
    pooledObjects.clear();
    if (!objectToPool) return;
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject& instance = engine::Instantiate(*objectToPool);
        instance.SetActive(false);
        pooledObjects.emplace_back(&instance);
        if (engine::Transform* container = objectsContainer.get())
            instance.transform().SetParent(container, true);
        InitPooledObject(instance);
    }
}

engine::GameObject* PoolSimple::AddObjectToPool() {
    if (!objectToPool) {
        engine::Debug::LogWarning("PoolSimple '", name, "': no template to grow from");
        return nullptr;
    }
    engine::GameObject& instance = engine::Instantiate(*objectToPool, objectsContainer.get(), false);
    instance.SetActive(false);
    pooledObjects.emplace_back(&instance);
    InitPooledObject(instance);
    return &instance;
}

int PoolSimple::GetPooledObjectIndex(bool checkTypeActiveSelf) {
    for (std::size_t i = 0; i < pooledObjects.size(); ++i) {
        engine::GameObject* instance = pooledObjects[i].get();
        if (!instance) continue;
        const bool active = checkTypeActiveSelf ? instance->activeSelf() : instance->activeInHierarchy();
        if (!active) return static_cast<int>(i);
    }
    if (willGrow && AddObjectToPool()) return static_cast<int>(pooledObjects.size()) - 1;
    return -1;
}

engine::GameObject* PoolSimple::GetPooledObject(bool checkTypeActiveSelf, bool activateObject,
                                                bool setPosition, const engine::Vector3& position) {
    const int index = GetPooledObjectIndex(checkTypeActiveSelf);
    if (index < 0) return nullptr;
    engine::GameObject* instance = pooledObjects[index].get();
    instance->SetActive(activateObject);
    if (setPosition) instance->transform().SetPosition(position);
    return instance;
}

engine::GameObject* PoolSimple::GetPooledObject(bool activateObject) {
    return GetPooledObject(true, activateObject, false, engine::Vector3::zero);
}
engine::GameObject* PoolSimple::GetPooledObject(const engine::Vector3& position, bool activateObject) {
    return GetPooledObject(true, activateObject, true, position);
}
engine::GameObject* PoolSimple::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(false, activateObject, false, engine::Vector3::zero);
}
engine::GameObject* PoolSimple::GetHierarchyPooledObject(const engine::Vector3& position,
                                                         bool activateObject) {
    return GetPooledObject(false, activateObject, true, position);
}

void PoolSimple::ReturnToPoolEverything(bool resetParent) {
    for (auto& ref : pooledObjects) {
        engine::GameObject* instance = ref.get();
        if (!instance) continue;
        instance->SetActive(false);
        if (resetParent) instance->transform().SetParent(nullptr);
    }
}

}  // namespace Kestrune
