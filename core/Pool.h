#pragma once
// A named pool of reusable instances: of one template (single type) or of several templates picked
// at random by weight (multi type). An instance is free while inactive and returns by being deactivated.
#include <optional>
#include <string>
#include <vector>

#include "core/PooledObjectSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace Kestrune {

class PoolSettings;

class Pool {
public:
    enum class PoolType : int { Single = 0, Multi = 1 };

    struct MultiPoolTemplate {
        MultiPoolTemplate() = default;
        MultiPoolTemplate(const engine::Template* poolTemplate, int weight, bool isWeightLocked)
            : poolTemplate(poolTemplate), weight(weight), isWeightLocked(isWeightLocked) {}
        // The engine template (`template` is a keyword here).
        const engine::Template* poolTemplate = nullptr;
        int weight = 0;
        bool isWeightLocked = false;
    };

    explicit Pool(const PoolSettings& builder);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    std::string name;
    PoolType type = PoolType::Single;
    const engine::Template* singlePoolTemplate = nullptr;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;
    bool isRuntimeCreated = false;
    bool inited = false;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> multiPooledObjects;

    void Initialize();

    engine::GameObject* GetPooledObject(bool activateObject = true);
    engine::GameObject* GetPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);
    // A request for one given template of a multi-type pool; none with an error line for a bad index.
    engine::GameObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& setting);

    void ReturnToPoolEverything(bool resetParrent = false);
    void ResetParrents();
    void Clear();

    bool IsAllTemplatesAssigned() const;
    void RecalculateWeights();
    // Nullopt with an error line for a bad index.
    std::optional<MultiPoolTemplate> MultiPoolTemplateByIndex(int index) const;

    // The template a roll of 1 to 100 selects: the first whose running weight sum reaches the roll;
    // -1 when the weights stay below it.
    static int TemplateIndexForRoll(const std::vector<MultiPoolTemplate>& templates, int roll);
    // Spreads 100 minus the locked weights over the unlocked entries.
    static std::vector<MultiPoolTemplate> RecalculatedWeights(
        const std::vector<MultiPoolTemplate>& templates);

    int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    int Size() const { return size; }
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    const engine::Template* SinglePoolTemplate() const { return singlePoolTemplate; }
    engine::Transform* ObjectsContainer() const { return objectsContainer.get(); }

    // Name texts put between an instance's name and the manager's running count.
    static constexpr const char* FILL_NAME_ADDITION = " Pooled ";
    static constexpr const char* GROWTH_NAME_ADDITION = " Pooled Runtime ";

protected:
    virtual void InitGenericSingleObject(engine::GameObject& /*instance*/) {}
    virtual void OnPoolCleared() {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, engine::GameObject& /*instance*/) {}

    // Where a request's instance sits: its template list (0 for the single type) and its index there.
    struct Slot {
        engine::GameObject* object = nullptr;
        int templateIndex = -1;
        int index = -1;
    };
    Slot Take(const PooledObjectSettings& settings, int poolIndex);

private:
    void InitializeAsSingleTypePool();
    void InitializeAsMultiTypePool();
    engine::GameObject* AddObjectToPoolSingleType(const char* nameAddition);
    engine::GameObject* AddObjectToPoolMultiType(int poolIndex, const char* nameAddition);
    Slot GetPooledObjectSingleType(const PooledObjectSettings& settings);
    Slot GetPooledObjectMultiType(const PooledObjectSettings& settings, int poolIndex);
    static int FindFree(const std::vector<engine::Ref<engine::GameObject>>& list, bool useActiveOnHierarchy);
    static void SetupPooledObject(engine::GameObject& instance, const PooledObjectSettings& settings);
    engine::GameObject* NewInstance(const engine::Template& tpl, const char* nameAddition);
};

}  // namespace Kestrune
