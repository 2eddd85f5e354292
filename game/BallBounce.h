#pragma once
// The resting ball's hop: while the ball is alive and the finger is up, its model bounces on the
// ring under it, squashing a little at each touch-down and raising onTouchdown there (the scene hangs
// the hit particles on it). While held or falling the model stays at the rest height.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/PlayerController.h"

namespace Kestrune {

class BallBounce : public engine::Behaviour {
public:
    static constexpr float kPeriod = 0.5f;
    static constexpr float kHeight = 0.55f;
    // Share of a hop spent squashed at each end.
    static constexpr float kSquashShare = 0.12f;
    static constexpr float kSquash = 0.2f;

    engine::Ref<PlayerController> player;
    // The ball's visible model: a child of the ball whose local height is its rest height.
    engine::Ref<engine::Transform> model;
    engine::Event<> onTouchdown;

    bool isBouncing() const { return bouncing_; }
    // 0 at a touch-down, rising to 1 at the next.
    float phase() const { return phase_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool Resting() const;
    void Pose(float phase);

    engine::Vector3 restPosition_;
    engine::Vector3 restScale_ = engine::Vector3::one;
    float phase_ = 0.0f;
    bool bouncing_ = false;
};

}  // namespace Kestrune
