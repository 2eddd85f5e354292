#include "core/PoolManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Kestrune {

void PoolManager::Awake() {
    instance = this;
    Init();
}

void PoolManager::Init() {
    if (!instance || isInited) return;
    // Set first: filling instantiates templates, which may wake this manager in the middle of it.
    isInited = true;
    poolsDictionary.clear();
    for (const auto& pool : poolsList) {
        if (!pool) continue;
        if (!poolsDictionary.emplace(pool->name, pool.get()).second)
            engine::Debug::LogError("PoolManager: pool name '", pool->name,
                                    "' is used twice; the first is kept");
    }
    for (const auto& pool : poolsList)
        if (pool) pool->Initialize();
}

void PoolManager::InitSingletone() {
    for (engine::Scene* scene :
         {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::DontDestroyOnLoadScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<PoolManager>()) {
                instance = found;
                found->Init();
                return;
            }
        }
    }
}

Pool* PoolManager::AddPool(const PoolSettings& poolBuilder) {
    if (!instance) InitSingletone();
    if (!instance) {
        engine::Debug::LogError("PoolManager: no manager in the scene; pool '", poolBuilder.name,
                                "' is not added");
        return nullptr;
    }
    if (auto found = instance->poolsDictionary.find(poolBuilder.name);
        found != instance->poolsDictionary.end()) {
        engine::Debug::LogError("PoolManager: pool '", poolBuilder.name,
                                "' already exists; the existing one is returned");
        return found->second;
    }
    return AddPool(std::make_unique<Pool>(poolBuilder));
}

Pool* PoolManager::AddPool(std::unique_ptr<Pool> pool) {
    if (!pool) return nullptr;
    if (!instance) InitSingletone();
    if (!instance) {
        engine::Debug::LogError("PoolManager: no manager in the scene; pool '", pool->name, "' is not added");
        return nullptr;
    }
    if (auto found = instance->poolsDictionary.find(pool->name); found != instance->poolsDictionary.end()) {
        engine::Debug::LogError("PoolManager: pool '", pool->name,
                                "' already exists; the existing one is returned");
        return found->second;
    }
    Pool* added = pool.get();
    instance->poolsDictionary.emplace(added->name, added);
    instance->poolsList.push_back(std::move(pool));
    added->Initialize();
    return added;
}

Pool* PoolManager::GetPoolByName(const std::string& poolName) {
    if (!instance) InitSingletone();
    if (!instance) {
        engine::Debug::LogWarning("PoolManager: no manager in the scene; pool '", poolName,
                                  "' is not available");
        return nullptr;
    }
    auto found = instance->poolsDictionary.find(poolName);
    return found == instance->poolsDictionary.end() ? nullptr : found->second;
}

bool PoolManager::PoolExists(const std::string& name) {
    return instance && instance->poolsDictionary.contains(name);
}

engine::GameObject& PoolManager::SpawnObject(const engine::Template& poolTemplate,
                                             engine::Transform* parrent) {
    ++spawnedObjectAmount;
    return engine::Instantiate(poolTemplate, parrent, false);
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int poolIndex) const {
    if (poolIndex < 0 || poolIndex >= static_cast<int>(poolsList.size()) || !poolsList[poolIndex])
        return true;
    return poolsList[poolIndex]->IsAllTemplatesAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex) {
    if (poolIndex < 0 || poolIndex >= static_cast<int>(poolsList.size()) || !poolsList[poolIndex]) {
        engine::Debug::LogError("PoolManager: no pool at index ", poolIndex);
        return;
    }
    poolsList[poolIndex]->RecalculateWeights();
}

void PoolManager::ResetStatics() {
    instance.reset();
    spawnedObjectAmount = 0;
}

}  // namespace Kestrune
