#pragma once
// Scene objects found by name: an enabled registry component enters its object under its own name
// text, or the object's name when that is empty. A later registration under a name wins; a
// destroyed component takes every name of its object out.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

namespace Reward {

class ObjectRegistry final : public engine::Behaviour {
public:
    // Optional registration name.
    std::string name;

    static engine::GameObject* Find(const std::string& key);
    // The origin when nothing is registered under the name.
    static engine::Vector3 PositionOf(const std::string& key);
    static void Clear();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static std::map<std::string, engine::Ref<engine::GameObject>>& Entries();
};

}  // namespace Reward
