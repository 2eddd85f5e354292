#pragma once
// The pool builder: a value record with chainable setters (each returns the changed settings as a copy).
#include <string>
#include <vector>

#include "core/Pool.h"

namespace Kestrune {

class PoolSettings {
public:
    PoolSettings() { Reset(); }
    PoolSettings(std::string name, const engine::Template* poolTemplate, int size, bool willGrow,
                 engine::Transform* objectsContainer = nullptr);
    PoolSettings(std::string name, std::vector<Pool::MultiPoolTemplate> templates, int size, bool willGrow,
                 engine::Transform* objectsContainer = nullptr);
    explicit PoolSettings(const Pool& origin);

    std::string name;
    Pool::PoolType type = Pool::PoolType::Single;
    const engine::Template* singlePoolTemplate = nullptr;
    std::vector<Pool::MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;

    PoolSettings SetName(std::string value);
    PoolSettings SetType(Pool::PoolType value);
    PoolSettings SetSingleTemplate(const engine::Template* value);
    PoolSettings SetMultiTemplatesList(std::vector<Pool::MultiPoolTemplate> value);
    PoolSettings SetSize(int value);
    PoolSettings SetAutoSizeIncrement(bool value);
    PoolSettings SetObjectsContainer(engine::Transform* value);

    void Reset();
    void RecalculateWeights();
};

}  // namespace Kestrune
