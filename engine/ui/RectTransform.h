#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
//
// The anchored position is the offset of the pivot from the anchor reference point (the anchors
// interpolated by the pivot) inside the parent rectangle. The local position of the transform follows
// it whenever anchors, pivot, size or the parent's rectangle change; moving the transform directly
// (SetLocalPosition, SetPosition) moves the anchored position with it.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
    }
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // The parent's rectangle in its local space; empty at the origin under a plain transform.
    Rect parentRect() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` away from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Re-places this rectangle and every one below it; runs by itself on every change.
    void ForceUpdateRectTransforms();

protected:
    void OnParentChanged() override;
    void OnPoseChanged() override;

private:
    Vector2 AnchorReference() const;
    void ApplyLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    // The local position last produced from the anchored position; a different one came from outside.
    Vector2 placedLocal_{0, 0};
    bool placing_ = false;
};

}  // namespace engine
