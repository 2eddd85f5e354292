#pragma once
// The scene component that holds the named pools: pools authored in its list and pools added at run time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/PoolCache.h"
#include "core/PoolSettings.h"
#include "engine/core/Component.h"

namespace Kestrune {

class PoolManager : public engine::Behaviour {
public:
    // The manager in use; reads as null once it is destroyed.
    static inline engine::Ref<PoolManager> instance;

    engine::Ref<engine::Transform> objectsContainer;
    // Authored pools go here before the manager wakes; names must be unique.
    std::vector<std::unique_ptr<Pool>> poolsList;
    std::map<std::string, Pool*> poolsDictionary;

    static constexpr const char* CACHE_FILE_NAME = "PoolManagerCache";
    PoolManagerCache cache;
    std::string currentCacheId;
    // Set by the first Init, so a manager found early by InitSingletone is not filled twice.
    bool isInited = false;

    void Init();
    static void InitSingletone();
    // None with an error line when there is no manager.
    static Pool* AddPool(const PoolSettings& poolBuilder);
    // Registers a pool built by the caller (a PoolGeneric, say) the same way.
    static Pool* AddPool(std::unique_ptr<Pool> pool);
    static Pool* GetPoolByName(const std::string& poolName);
    static bool PoolExists(const std::string& name);
    static engine::GameObject& SpawnObject(const engine::Template& poolTemplate, engine::Transform* parrent);
    static int SpawnedObjectsAmount() { return spawnedObjectAmount; }

    bool IsAllTemplatesAssignedAtPool(int poolIndex) const;
    void RecalculateWeightsAtPool(int poolIndex);

    // Back to the state at process start (tests).
    static void ResetStatics();

protected:
    void Awake() override;

private:
    static inline int spawnedObjectAmount = 0;
};

}  // namespace Kestrune
