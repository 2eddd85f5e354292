#pragma once
// A pool that also keeps each instance's component of type T, at the instance's index.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Pool.h"
#include "core/PoolSettings.h"
#include "engine/core/Debug.h"

namespace Kestrune {

template <class T>
class PoolGeneric : public Pool {
public:
    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) {}

    // An instance without a T keeps an empty entry, so the lists stay in step with the instances.
    std::vector<engine::Ref<T>> pooledComponents;
    std::vector<std::vector<engine::Ref<T>>> multiPooledComponents;

    T* GetPooledComponent(bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, false));
    }
    T* GetPooledComponent(const engine::Vector3& position, bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, false).SetPosition(position));
    }
    T* GetHierarchyPooledComponent(bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, true));
    }
    T* GetHierarchyPooledComponent(const engine::Vector3& position, bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, true).SetPosition(position));
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) { return ComponentAt(Take(settings, -1)); }

protected:
    void InitGenericSingleObject(engine::GameObject& instance) override {
        T* component = instance.GetComponent<T>();
        if (!component)
            engine::Debug::LogError("PoolGeneric: instance '", instance.name(), "' has no ", TypeName(),
                                    " component (pool '", name, "')");
        pooledComponents.emplace_back(component);
    }

    void OnPoolCleared() override {
        pooledComponents.clear();
        for (auto& list : multiPooledComponents) list.clear();
        multiPooledComponents.clear();
    }

    void InitGenericMultiObject(int poolIndex, engine::GameObject& instance) override {
        while (static_cast<int>(multiPooledComponents.size()) <= poolIndex)
            multiPooledComponents.emplace_back();
        multiPooledComponents[poolIndex].emplace_back(instance.GetComponent<T>());
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && readable ? readable.get() : typeid(T).name();
    }

    T* ComponentAt(const Slot& slot) const {
        if (!slot.object) return nullptr;
        if (type == PoolType::Multi) {
            if (slot.templateIndex >= static_cast<int>(multiPooledComponents.size())) return nullptr;
            const auto& list = multiPooledComponents[slot.templateIndex];
            return slot.index < static_cast<int>(list.size()) ? list[slot.index].get() : nullptr;
        }
        return slot.index < static_cast<int>(pooledComponents.size()) ? pooledComponents[slot.index].get()
                                                                      : nullptr;
    }
};

}  // namespace Kestrune
