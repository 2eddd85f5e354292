/*
 * Moves a bubble around inside a rectangle and reports clicks on it as an app event. The rigid
 * body carries the bubble between frames, while LateUpdate checks its position against the bounds
 * and mirrors the velocity at an edge. ComputeBounds sets those bounds, which Respawn also uses to
 * pick a place each time the object is enabled.
 */
#include "reward/views/BouncingBubble.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/views/FloatStyles.h"

namespace Reward {

void BouncingBubble::Awake() {
    body_ = GetComponent<engine::Rigidbody2D>();
    if (body_) body_->SetGravityScale(0);
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Add([self = engine::Ref<BouncingBubble>(this)] {
            if (self) self->OnClicked();
        });
    }
}

void BouncingBubble::Start() {
    ComputeBounds();
}

// The area is taken as centred on its local position, and the bubble's own local position is
// compared with the result, so both must share one coordinate space. An area 1000 wide at x = 0
// gives -420 to 420. Call it again if the area moves or changes size after Start.
void BouncingBubble::ComputeBounds() {
    if (!area) return;
    const engine::Rect r = area->rect();
    const engine::Vector3 p = area->localPosition();
    minX = p.x - r.width / 2 + kMargin;
    maxX = p.x + r.width / 2 - kMargin;
    minY = p.y - r.height / 2 + kMargin;
    maxY = p.y + r.height / 2 - kMargin;
}

void BouncingBubble::OnEnable() {
    Respawn();
}

void BouncingBubble::Respawn() {
    transform().SetLocalPosition(
        engine::Vector3(engine::Random::Range(minX, maxX), engine::Random::Range(minY, maxY), 0.f));
    const int k = engine::Random::Range(0, 4);
    const float offset = engine::Random::Range(-0.5235988f, 0.5235988f);
    // Quarter turns plus 45 degrees pick one of four diagonals. With an offset of at most 30
    // degrees, the path stays at least 15 degrees away from either axis.
    const float angle = offset + static_cast<float>(k) * engine::Mathf::PI / 2 + 0.7853982f;
    if (body_) body_->SetVelocity(engine::Vector2(std::cos(angle), std::sin(angle)) * speed);
}

void BouncingBubble::LateUpdate() {
    if (!body_) return;
    position_ = transform().localPosition();
    engine::Vector2 velocity = body_->velocity();
    // The correction is one step of the velocity itself, so the bubble is back inside next frame.
    if (position_.x >= maxX || position_.x <= minX) {
        velocity = engine::Vector2(velocity.x * bounceX.x, velocity.y * bounceX.y);
        position_.x += velocity.x;
    }
    // In a corner both blocks run in one frame, and each reverses only its own axis with the
    // default bounce factors.
    if (position_.y >= maxY || position_.y <= minY) {
        velocity = engine::Vector2(velocity.x * bounceY.x, velocity.y * bounceY.y);
        position_.y += velocity.y;
    }
    body_->SetVelocity(velocity);
    position_.z = 0;
    transform().SetLocalPosition(position_);
}

void BouncingBubble::SetStyle(const std::string& style) {
    // Any other style leaves both visuals as they were, since the object is switched off below.
    if (style == FloatStyles::kBubbleA) {
        if (styleAVisual) styleAVisual->SetActive(true);
        if (styleBVisual) styleBVisual->SetActive(false);
    } else if (style == FloatStyles::kBubbleB) {
        if (styleAVisual) styleAVisual->SetActive(false);
        if (styleBVisual) styleBVisual->SetActive(true);
    }
    // Setting the style it already has neither moves nor restarts the bubble.
    gameObject().SetActive(FloatStyles::IsBubble(style));
}

void BouncingBubble::OnClicked() {
    ArgsPtr args = Args::New();
    args->Set(FloatStyles::kSourceKey, clickSource ? clickSource.get() : nullptr);
    AppFacade::Emit(FloatStyles::ClickEvent, args);
}

}  // namespace Reward
