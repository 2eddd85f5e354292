#include "core/PoolSettings.h"

namespace Kestrune {

PoolSettings::PoolSettings(std::string name, const engine::Template* poolTemplate, int size, bool willGrow,
                           engine::Transform* objectsContainer)
    : name(std::move(name)),
      type(Pool::PoolType::Single),
      singlePoolTemplate(poolTemplate),
      size(size),
      autoSizeIncrement(willGrow),
      objectsContainer(objectsContainer) {}

PoolSettings::PoolSettings(std::string name, std::vector<Pool::MultiPoolTemplate> templates, int size,
                           bool willGrow, engine::Transform* objectsContainer)
    : name(std::move(name)),
      type(Pool::PoolType::Multi),
      multiPoolTemplatesList(std::move(templates)),
      size(size),
      autoSizeIncrement(willGrow),
      objectsContainer(objectsContainer) {}

PoolSettings::PoolSettings(const Pool& origin)
    : name(origin.name),
      type(origin.type),
      singlePoolTemplate(origin.singlePoolTemplate),
      multiPoolTemplatesList(origin.multiPoolTemplatesList),
      size(origin.size),
      autoSizeIncrement(origin.autoSizeIncrement),
      objectsContainer(origin.objectsContainer) {}

PoolSettings PoolSettings::SetName(std::string value) {
    name = std::move(value);
    return *this;
}
PoolSettings PoolSettings::SetType(Pool::PoolType value) {
    type = value;
    return *this;
}
PoolSettings PoolSettings::SetSingleTemplate(const engine::Template* value) {
    singlePoolTemplate = value;
    return *this;
}
PoolSettings PoolSettings::SetMultiTemplatesList(std::vector<Pool::MultiPoolTemplate> value) {
    multiPoolTemplatesList = std::move(value);
    return *this;
}
PoolSettings PoolSettings::SetSize(int value) {
    size = value;
    return *this;
}
PoolSettings PoolSettings::SetAutoSizeIncrement(bool value) {
    autoSizeIncrement = value;
    return *this;
}
PoolSettings PoolSettings::SetObjectsContainer(engine::Transform* value) {
    objectsContainer = value;
    return *this;
}

void PoolSettings::Reset() {
    type = Pool::PoolType::Single;
    singlePoolTemplate = nullptr;
    name.clear();
    multiPoolTemplatesList.clear();
    objectsContainer.reset();
    size = 10;
    autoSizeIncrement = true;
}

void PoolSettings::RecalculateWeights() {
    multiPoolTemplatesList = Pool::RecalculatedWeights(multiPoolTemplatesList);
}

}  // namespace Kestrune
