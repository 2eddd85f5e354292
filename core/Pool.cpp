#include "core/Pool.h"

#include <string>

#include "core/PoolManager.h"
#include "core/PoolSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace Kestrune {

Pool::Pool(const PoolSettings& builder)
    : name(builder.name),
      type(builder.type),
      singlePoolTemplate(builder.singlePoolTemplate),
      multiPoolTemplatesList(builder.multiPoolTemplatesList),
      size(builder.size),
      autoSizeIncrement(builder.autoSizeIncrement),
      objectsContainer(builder.objectsContainer),
      isRuntimeCreated(!PoolManager::PoolExists(builder.name)) {}

void Pool::Initialize() {
    if (type == PoolType::Multi)
        InitializeAsMultiTypePool();
    else
        InitializeAsSingleTypePool();
}

void Pool::InitializeAsSingleTypePool() {
    pooledObjects.clear();
    if (!singlePoolTemplate) {
        engine::Debug::LogError("Pool '", name, "' has no template assigned; it stays empty");
        return;
    }
    for (int i = 0; i < size; ++i) AddObjectToPoolSingleType(FILL_NAME_ADDITION);
    inited = true;
}

void Pool::InitializeAsMultiTypePool() {
    multiPooledObjects.clear();
    for (std::size_t i = 0; i < multiPoolTemplatesList.size(); ++i) {
        multiPooledObjects.emplace_back();
        if (!multiPoolTemplatesList[i].poolTemplate) {
            engine::Debug::LogError("Pool '", name, "' has no template at entry ", i,
                                    "; that entry stays empty");
            continue;
        }
        for (int n = 0; n < size; ++n) AddObjectToPoolMultiType(static_cast<int>(i), FILL_NAME_ADDITION);
        inited = true;
    }
}

engine::GameObject* Pool::NewInstance(const engine::Template& tpl, const char* nameAddition) {
    engine::GameObject& instance = PoolManager::SpawnObject(tpl, objectsContainer.get());
    instance.SetName(instance.name() + nameAddition + std::to_string(PoolManager::SpawnedObjectsAmount()));
    instance.SetActive(false);
    return &instance;
}

engine::GameObject* Pool::AddObjectToPoolSingleType(const char* nameAddition) {
    if (!singlePoolTemplate) {
        engine::Debug::LogError("Pool '", name, "' cannot grow: it has no template assigned");
        return nullptr;
    }
    engine::GameObject* instance = NewInstance(*singlePoolTemplate, nameAddition);
    pooledObjects.emplace_back(instance);
    InitGenericSingleObject(*instance);
    return instance;
}

engine::GameObject* Pool::AddObjectToPoolMultiType(int poolIndex, const char* nameAddition) {
    const bool inRange = poolIndex >= 0 && poolIndex < static_cast<int>(multiPoolTemplatesList.size()) &&
                         poolIndex < static_cast<int>(multiPooledObjects.size());
    if (!inRange || !multiPoolTemplatesList[poolIndex].poolTemplate) {
        engine::Debug::LogError("Pool '", name, "' cannot create an instance of template ", poolIndex,
                                ": it is missing");
        return nullptr;
    }
    engine::GameObject* instance = NewInstance(*multiPoolTemplatesList[poolIndex].poolTemplate, nameAddition);
    multiPooledObjects[poolIndex].emplace_back(instance);
    InitGenericMultiObject(poolIndex, *instance);
    return instance;
}

engine::GameObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false));
}

engine::GameObject* Pool::GetPooledObject(const engine::Vector3& position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false).SetPosition(position));
}

engine::GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

engine::GameObject* Pool::GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

engine::GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return Take(settings, -1).object;
}

engine::GameObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& setting) {
    if (index < 0) {
        engine::Debug::LogError("Pool '", name, "': template index ", index, " is out of range");
        return nullptr;
    }
    return Take(setting, index).object;
}

Pool::Slot Pool::Take(const PooledObjectSettings& settings, int poolIndex) {
    return type == PoolType::Multi ? GetPooledObjectMultiType(settings, poolIndex)
                                   : GetPooledObjectSingleType(settings);
}

int Pool::FindFree(const std::vector<engine::Ref<engine::GameObject>>& list, bool useActiveOnHierarchy) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* instance = list[i].get();
        // An instance destroyed by someone else is no longer the pool's to hand out.
        if (!instance || instance->IsDestroyRequested()) continue;
        const bool active = useActiveOnHierarchy ? instance->activeInHierarchy() : instance->activeSelf();
        if (!active) return static_cast<int>(i);
    }
    return -1;
}

Pool::Slot Pool::GetPooledObjectSingleType(const PooledObjectSettings& settings) {
    if (!inited) InitializeAsSingleTypePool();
    int index = FindFree(pooledObjects, settings.UseActiveOnHierarchy());
    if (index < 0) {
        if (!autoSizeIncrement) return {};
        if (!AddObjectToPoolSingleType(GROWTH_NAME_ADDITION)) return {};
        index = static_cast<int>(pooledObjects.size()) - 1;
    }
    engine::GameObject* instance = pooledObjects[index].get();
    SetupPooledObject(*instance, settings);
    return {instance, 0, index};
}

Pool::Slot Pool::GetPooledObjectMultiType(const PooledObjectSettings& settings, int poolIndex) {
    if (!inited) InitializeAsMultiTypePool();
    if (poolIndex == -1) {
        const int roll = engine::Random::Range(1, 101);
        poolIndex = TemplateIndexForRoll(multiPoolTemplatesList, roll);
        if (poolIndex < 0) {
            engine::Debug::LogError("Pool: roll ", roll, " is above the weight sum of pool '", name,
                                    "'; template 0 is used");
            poolIndex = 0;
        }
    }
    // After Clear, or with an empty template list, there is no list to take from.
    if (poolIndex >= static_cast<int>(multiPooledObjects.size())) {
        engine::Debug::LogError("Pool '", name, "' has no instance list for template ", poolIndex,
                                " (initialise it again after Clear)");
        return {};
    }
    auto& list = multiPooledObjects[poolIndex];
    int index = FindFree(list, settings.UseActiveOnHierarchy());
    if (index < 0) {
        if (!autoSizeIncrement) return {};
        if (!AddObjectToPoolMultiType(poolIndex, GROWTH_NAME_ADDITION)) return {};
        index = static_cast<int>(list.size()) - 1;
    }
    engine::GameObject* instance = list[index].get();
    SetupPooledObject(*instance, settings);
    return {instance, poolIndex, index};
}

void Pool::SetupPooledObject(engine::GameObject& instance, const PooledObjectSettings& settings) {
    engine::Transform& transform = instance.transform();
    if (settings.ApplyParrent()) transform.SetParent(settings.Parrent(), true);
    if (settings.ApplyPosition()) transform.SetPosition(settings.Position());
    if (settings.ApplyLocalPosition()) transform.SetLocalPosition(settings.LocalPosition());
    if (settings.ApplyEulerRotation()) transform.SetEulerAngles(settings.EulerRotation());
    if (settings.ApplyLocalEulerRotatition()) transform.SetLocalEulerAngles(settings.LocalEulerRotation());
    if (settings.ApplyLocalRotatition()) transform.SetLocalRotation(settings.LocalRotation());
    if (settings.ApplyLocalScale()) transform.SetLocalScale(settings.LocalScale());
    instance.SetActive(settings.Activate());
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    auto giveBack = [&](const engine::Ref<engine::GameObject>& entry) {
        engine::GameObject* instance = entry.get();
        if (!instance) return;
        if (resetParrent) instance->transform().SetParent(objectsContainer.get(), true);
        instance->SetActive(false);
    };
    if (type == PoolType::Multi) {
        for (const auto& list : multiPooledObjects)
            for (const auto& entry : list) giveBack(entry);
    } else {
        for (const auto& entry : pooledObjects) giveBack(entry);
    }
}

void Pool::ResetParrents() {
    auto reparent = [&](const engine::Ref<engine::GameObject>& entry) {
        if (engine::GameObject* instance = entry.get())
            instance->transform().SetParent(objectsContainer.get(), true);
    };
    if (type == PoolType::Multi) {
        for (const auto& list : multiPooledObjects)
            for (const auto& entry : list) reparent(entry);
    } else {
        for (const auto& entry : pooledObjects) reparent(entry);
    }
}

void Pool::Clear() {
    auto destroy = [](const engine::Ref<engine::GameObject>& entry) {
        if (engine::GameObject* instance = entry.get()) engine::Object::Destroy(instance);
    };
    if (type == PoolType::Multi) {
        for (const auto& list : multiPooledObjects)
            for (const auto& entry : list) destroy(entry);
        multiPooledObjects.clear();
    } else {
        for (const auto& entry : pooledObjects) destroy(entry);
        pooledObjects.clear();
    }
    OnPoolCleared();
}

bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single) return singlePoolTemplate != nullptr;
    if (multiPoolTemplatesList.empty()) return false;
    for (const auto& entry : multiPoolTemplatesList)
        if (!entry.poolTemplate) return false;
    return true;
}

void Pool::RecalculateWeights() {
    multiPoolTemplatesList = RecalculatedWeights(multiPoolTemplatesList);
}

std::optional<Pool::MultiPoolTemplate> Pool::MultiPoolTemplateByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(multiPoolTemplatesList.size())) {
        engine::Debug::LogError("Pool '", name, "': template index ", index, " is out of range");
        return std::nullopt;
    }
    return multiPoolTemplatesList[index];
}

int Pool::TemplateIndexForRoll(const std::vector<MultiPoolTemplate>& templates, int roll) {
    int sum = 0;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        sum += templates[i].weight;
        if (sum >= roll) return static_cast<int>(i);
    }
    return -1;
}

std::vector<Pool::MultiPoolTemplate> Pool::RecalculatedWeights(
    const std::vector<MultiPoolTemplate>& templates) {
    if (templates.empty()) return {};
    int remaining = 100;
    int unlocked = 0;
    for (const auto& entry : templates) {
        if (entry.isWeightLocked)
            remaining -= entry.weight;
        else
            ++unlocked;
    }
    if (unlocked == 0) return templates;
    // Integer division truncates toward zero and the remainder keeps the sign of `remaining`.
    const int share = remaining / unlocked;
    int extra = remaining % unlocked;
    std::vector<MultiPoolTemplate> result;
    result.reserve(templates.size());
    for (const auto& entry : templates) {
        if (entry.isWeightLocked) {
            result.push_back(entry);
            continue;
        }
        result.emplace_back(entry.poolTemplate, extra >= 1 ? share + 1 : share, false);
        --extra;
    }
    return result;
}

}  // namespace Kestrune
