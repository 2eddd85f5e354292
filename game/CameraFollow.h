#pragma once
// The game camera's follower: snaps above the ball at each load and replay, and each fixed step eases
// down after it by clamp(fixed step x speed, 0, 1) of the remaining height, for as long as the camera
// is still above minYPosition. Once at or below it the camera stays put until the next Init.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Kestrune {

class CameraFollow : public engine::Behaviour {
public:
    // The ball.
    engine::Ref<engine::Transform> target;
    // Height of the camera above the target.
    float offsetY = 2.0f;
    // Follow rate per second.
    float speed = 5.0f;
    float minYPosition = 5.0f;

    // Own height := the target's + offsetY; x and z stay.
    void Init();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Transform> refTransform;
};

}  // namespace Kestrune
