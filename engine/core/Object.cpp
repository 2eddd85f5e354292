#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::int64_t g_nextInstanceId = 0;
}

Object::Object() : Object(std::string()) {}
Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(++g_nextInstanceId), life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

void Object::Destroy(GameObject* object) {
    if (object) World::Get().RequestDestroy(*object);
}

void Object::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay <= 0) {
        Destroy(object);
        return;
    }
    World::Get().RequestDestroy(*object, Time::timeAsDouble() + delay);
}

void Object::Destroy(Component* component) {
    if (!component) return;
    World::Get().RequestDestroy(*component);
}

void Object::DestroyImmediate(GameObject* object) {
    if (object) World::Get().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object) World::Get().SetDontDestroyOnLoad(*object);
}

}  // namespace engine
