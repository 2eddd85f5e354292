#include "reward/base/ObjectRegistry.h"

#include "engine/core/Transform.h"

namespace Reward {

std::map<std::string, engine::Ref<engine::GameObject>>& ObjectRegistry::Entries() {
    static std::map<std::string, engine::Ref<engine::GameObject>> entries;
    return entries;
}

void ObjectRegistry::OnEnable() {
    Entries()[name.empty() ? gameObject().name() : name] = &gameObject();
}

void ObjectRegistry::OnDestroy() {
    engine::GameObject* object = &gameObject();
    std::erase_if(Entries(),
                  [object](const auto& entry) { return !entry.second || entry.second.get() == object; });
}

engine::GameObject* ObjectRegistry::Find(const std::string& key) {
    const auto found = Entries().find(key);
    return found == Entries().end() ? nullptr : found->second.get();
}

engine::Vector3 ObjectRegistry::PositionOf(const std::string& key) {
    engine::GameObject* object = Find(key);
    return object ? object->transform().position() : engine::Vector3(0.f, 0.f, 0.f);
}

void ObjectRegistry::Clear() {
    Entries().clear();
}

}  // namespace Reward
