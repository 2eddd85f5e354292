#pragma once
// A floating reward bubble that drifts inside an area on a 2D rigid body and bounces off its edges.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
class RectTransform;
}  // namespace engine

namespace Reward {

class BouncingBubble : public engine::Behaviour {
public:
    // Bounds are kept this far inside the area's edges.
    static constexpr float kMargin = 80.f;

    engine::Ref<engine::GameObject> styleAVisual;
    engine::Ref<engine::GameObject> styleBVisual;
    engine::Ref<engine::RectTransform> area;
    float speed = 10.f;
    engine::Ref<engine::GameObject> clickSource;

    float minX = 0, maxY = 0, maxX = 0, minY = 0;
    engine::Vector2 bounceX{-1.f, 1.f};
    engine::Vector2 bounceY{1.f, -1.f};

    // The bubble is active exactly when the style is one of the two bubble styles.
    void SetStyle(const std::string& style);
    // A random place inside the bounds, leaving along a diagonal turned by up to 30 degrees.
    void Respawn();
    engine::Rigidbody2D* body() const { return body_.get(); }
    // The bounds from the area (the start step does this).
    void ComputeBounds();
    void OnClicked();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Vector3 position_;
};

}  // namespace Reward
