#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform : public Transform {
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor) { anchorMin_ = anchor; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor) { anchorMax_ = anchor; }
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot) { pivot_ = pivot; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position) { anchoredPosition_ = position; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size) { sizeDelta_ = size; }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
