/*
 * Forwards a component's queries to its owning object, and a behaviour's enable changes and
 * routines to World and RoutineRunner.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

bool Component::IsDestroyRequested() const {
    // A component also counts as destroyed once its object does; the null test covers one that has
    // no object.
    return destroyRequested_ || (gameObject_ && gameObject_->IsDestroyRequested());
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so World is told only of real changes, and by then
    // the flag holds the new value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || IsDestroyRequested()) {
        Debug::LogError("A routine could not be started because the object is inactive or destroyed: ",
                        gameObject().name());
        // The caller gets a default-constructed handle and the routine is dropped without being
        // started.
        return {};
    }
    return RoutineRunner::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }
void Behaviour::StopAllRoutines() { RoutineRunner::StopAll(*this); }

}  // namespace engine
