/*
 * Moves the camera along y alone, at once in Init or by a share of the remaining distance in each
 * fixed step.
 */
#include "game/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Kestrune {

void CameraFollow::Awake() {
    refTransform = &transform();
}

void CameraFollow::Init() {
    engine::Transform* own = refTransform.get();
    engine::Transform* followed = target.get();
    if (!own || !followed) return;
    engine::Vector3 position = own->position();
    position.y = followed->position().y + offsetY;
    own->SetPosition(position);
}

void CameraFollow::FixedUpdate() {
    engine::Transform* own = refTransform.get();
    engine::Transform* followed = target.get();
    if (!own || !followed) return;
    const engine::Vector3 position = own->position();
    // This tests the height before the step, so the last step may end below minYPosition.
    if (position.y <= minYPosition) return;
    engine::Vector3 goal = position;
    goal.y = followed->position().y + offsetY;
    // A 0.02 s step at speed 5 gives k = 0.1, so a camera at 10 with its goal at 8 moves to 9.8.
    // The clamp prevents overshooting on large steps.
    const float k = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * speed);
    own->SetPosition(position + (goal - position) * k);
}

}  // namespace Kestrune
