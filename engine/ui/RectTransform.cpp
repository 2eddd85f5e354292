/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and turns outside
 * moves back into an anchored position. Setters store their value and call ApplyLayout, which
 * places this transform and then recurses into child rectangles. The size is not stored: rect()
 * derives it from the parent's rectangle on each call, walking up the chain. placing_ and
 * placedLocal_ let OnPoseChanged tell the layout's own moves from outside ones.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    sizeDelta_ = size;
    ApplyLayout();
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    // Keeps the upper-right corner still. With pivot 0.5, size 100 and position 0, moving
    // offsetMin from -50 to -30 gives size 80 and position 10, so offsetMax stays 50.
    anchoredPosition_ += Vector2::Scale(change, Vector2::one - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ApplyLayout();
}

Rect RectTransform::parentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
    return Rect::zero;
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    // Stretched anchors add their share of the parent; with equal anchors that term is zero and
    // sizeDelta is the size.
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = parentRect();
    // Inverts the formula in rect(): a parent 400 wide with anchors 0 and 1 needs a delta of -100
    // to reach size 300.
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Measures from the edge to the pivot. Inset 10, size 100 and pivot 0.5 give 60 from the near
    // edge and -60 from the far one.
    anchoredPosition_[axis] = farEdge ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    ApplyLayout();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

void RectTransform::ForceUpdateRectTransforms() {
    ApplyLayout();
}

void RectTransform::ApplyLayout() {
    const Vector2 target = AnchorReference() + anchoredPosition_;
    const Vector3& local = localPosition();
    if (local.x != target.x || local.y != target.y) {
        // SetLocalPosition can come back through OnPoseChanged, which must not re-read the
        // anchored position while it is being applied.
        placing_ = true;
        SetLocalPosition(Vector3(target.x, target.y, local.z));
        placing_ = false;
    }
    placedLocal_ = target;
    // Children hang off this rectangle, so they move with its size and pivot.
    for (Transform* child : children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->ApplyLayout();
    }
}

void RectTransform::OnPoseChanged() {
    if (placing_) return;
    const Vector3& local = localPosition();
    // Pose changes that leave x and y alone, such as a new z, keep the anchored position.
    if (local.x == placedLocal_.x && local.y == placedLocal_.y) return;
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
    placedLocal_ = Vector2(local.x, local.y);
}

void RectTransform::OnParentChanged() {
    // A kept local position keeps the anchored values; a kept world position was re-read above.
    ApplyLayout();
}

}  // namespace engine
