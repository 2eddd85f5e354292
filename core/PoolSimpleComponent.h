#pragma once
// A simple pool that also keeps each instance's component of type T and hands that out.
#include <string>
#include <vector>

#include "core/PoolSimple.h"

namespace Kestrune {

template <class T>
class PoolSimpleComponent : public PoolSimple {
public:
    PoolSimpleComponent() = default;
    // Fills itself here: the base constructor could not reach this class's InitPooledObject.
    PoolSimpleComponent(std::string name_, const engine::Template* objectToPool_, int poolSize_,
                        bool willGrow_, engine::Transform* objectsContainer_ = nullptr) {
        name = std::move(name_);
        objectToPool = objectToPool_;
        poolSize = poolSize_;
        willGrow = willGrow_;
        objectsContainer = objectsContainer_;
        InitializePool();
    }

    // At the same index as pooledObjects; empty where the instance has no T.
    std::vector<engine::Ref<T>> pooledComponents;

    void InitializePool() override {
        pooledComponents.clear();
        PoolSimple::InitializePool();
    }

    // Does not activate the instance: activating it is what marks it taken.
    T* GetPooledComponent(bool checkTypeActiveSelf = true) {
        const int index = GetPooledObjectIndex(checkTypeActiveSelf);
        return index < 0 ? nullptr : pooledComponents[index].get();
    }

protected:
    void InitPooledObject(engine::GameObject& instance) override {
        pooledComponents.emplace_back(instance.GetComponent<T>());
    }
};

}  // namespace Kestrune
