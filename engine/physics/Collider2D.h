#pragma once
// 2D colliders for hit tests on the x/y plane (floating buttons and the like): a box or a circle
// with an offset, following the transform's position, z rotation and lossy scale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& offset) { offset_ = offset; }
    Rigidbody2D* attachedRigidbody() const;

    // Whether the world point lies inside the shape (on its edge counts).
    virtual bool OverlapPoint(const Vector2& point) const = 0;

    bool IsQueryable() const;
    static const std::vector<Collider2D*>& All();

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
    Vector2 offset_;
};

class BoxCollider2D : public Collider2D {
public:
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& size) { size_ = size; }
    bool OverlapPoint(const Vector2& point) const override;

private:
    Vector2 size_ = Vector2::one;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius < 0 ? 0 : radius; }
    bool OverlapPoint(const Vector2& point) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
