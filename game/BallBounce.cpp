/*
 * Drives the model through repeated hops by advancing a phase from 0 to 1 and turning it into an
 * offset and a scale relative to a captured rest pose.
 */
#include "game/BallBounce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Kestrune {

void BallBounce::Awake() {
    // The model must be assigned by now, because the rest pose is captured just once, here.
    if (engine::Transform* body = model.get()) {
        restPosition_ = body->localPosition();
        restScale_ = body->localScale();
    }
}

bool BallBounce::Resting() const {
    const PlayerController* ball = player.get();
    if (!ball || !ball->isEnabled || ball->mouseDown || ball->IsFalling()) return false;
    const engine::Transform* body = model.get();
    return body && body->gameObject().activeInHierarchy();
}

void BallBounce::Update() {
    if (!Resting()) {
        // The next hop starts from the ring, without a touch-down of its own.
        if (bouncing_ || phase_ != 0.0f) Pose(0.0f);
        bouncing_ = false;
        phase_ = 0.0f;
        return;
    }
    bouncing_ = true;
    phase_ += engine::Time::deltaTime() / kPeriod;
    // Keeping the fraction holds the rhythm: phase 0.9 plus a 0.1 s frame gives 1.1, then 0.1. A
    // frame spanning several hops still raises one touch-down.
    if (phase_ >= 1.0f) {
        phase_ -= engine::Mathf::Floor(phase_);
        Pose(phase_);
        onTouchdown.Invoke();
        return;
    }
    Pose(phase_);
}

void BallBounce::Pose(float phase) {
    engine::Transform* body = model.get();
    if (!body) return;
    // A parabola from the ring up to kHeight and back.
    const float lift = 4.0f * kHeight * phase * (1.0f - phase);
    body->SetLocalPosition(restPosition_ + engine::Vector3(0.0f, lift, 0.0f));
    // The distance to the nearer touch-down: at phase 0.06 squash is 0.2 * (1 - 0.5) = 0.1, so y
    // scales by 0.9 and x and z by 1.05.
    const float edge = engine::Mathf::Min(phase, 1.0f - phase);
    const float squash = edge < kSquashShare ? kSquash * (1.0f - edge / kSquashShare) : 0.0f;
    body->SetLocalScale(engine::Vector3(restScale_.x * (1.0f + squash * 0.5f), restScale_.y * (1.0f - squash),
                                        restScale_.z * (1.0f + squash * 0.5f)));
}

}  // namespace Kestrune
