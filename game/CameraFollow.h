#pragma once
// The game camera's follower: snaps above the ball at each load and eases down after it each fixed
// step, until it has come down to minYPosition.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Kestrune {

class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float offsetY = 2.0f;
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
