/*
 * Keeps an object's local pose and its place in the parent-child tree, and derives the world pose
 * from them on demand. The local setters store a value, mark the cached world pose of the whole
 * subtree stale with InvalidateWorld, then signal through MarkChanged. World setters convert into
 * the parent's space and end in the local setters. SetParent writes the local fields directly and
 * so does the invalidating and signalling itself.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::MarkChanged() {
    hasChanged = true;
    OnPoseChanged();
}

void Transform::InvalidateWorld() {
    // Relies on a rule: below a stale transform everything is stale too. It holds because
    // UpdateWorld brings the parent up to date before it clears its own flag. Stopping here makes
    // repeated moves without a read in between cheap.
    if (worldDirty_) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    for (Transform* child : children_) child->InvalidateWorld();
}

void Transform::UpdateWorld() const {
    // The same arithmetic, in the same order, as computing each value from the root down on every read.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // CachedWorld refreshes stale ancestors first, so this recurses up to the nearest one that
        // is up to date.
        const Transform& parent = parent_->CachedWorld();
        localToWorld_ = parent.localToWorld_ * local;
        worldPosition_ = parent.localToWorld_.MultiplyPoint3x4(localPosition_);
        worldRotation_ = parent.worldRotation_ * localRotation_;
        // A plain product per axis. Under a rotated child of an unevenly scaled parent the matrix
        // also holds skew, which this vector cannot express.
        worldScale_ = Vector3::Scale(parent.worldScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    // The inverse is not computed here but on the first call of worldToLocalMatrix, since many
    // poses never need it.
    inverseDirty_ = true;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    // Comes before MarkChanged, so that an OnPoseChanged override reading the world pose does not
    // get the old cached one.
    InvalidateWorld();
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalised on every write, so rounding errors do not build up over repeated rotations.
    localRotation_ = rotation.normalized();
    InvalidateWorld();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    InvalidateWorld();
    MarkChanged();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Must run before the flag is tested, because refreshing the world pose sets inverseDirty_.
    CachedWorld();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    // Uses the rotation alone, so the length of the direction is kept whatever the scale;
    // InverseTransformVector applies scale as well.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
    } else {
        const Quaternion world = rotation();
        // Reduces to delta * world, a turn about the world axes, written as a local turn applied
        // on the right.
        SetRotation(world * (Quaternion::Inverse(world) * delta * world));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot. With the pivot at (1,0,0), a position of (3,0,0) and a half
    // turn about Y, the offset (2,0,0) becomes (-2,0,0) and the new position is (-1,0,0).
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the walks up the parent chain, such as root, run forever.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError("Cannot parent ", gameObject().name(), " under itself or one of its children");
        return;
    }
    // World pose, scene and active state are all read before detaching, since they can depend on
    // the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = gameObject().scene();
    const bool wasActive = gameObject().activeInHierarchy();

    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        // A transform that becomes a root stays in the scene it was in under its old parent.
        gameObject().scene_ = scene;
    }

    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized();
            const Vector3 parentScale = parent->lossyScale();
            // World scale 6 under parent scale 2 gives local 3. On an axis where the parent scale
            // is 0 the world value is kept, which avoids an infinity.
            auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
            localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z));
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // The direct writes above bypass the setters. Without worldPositionStays the local values are
    // unchanged, but the world pose still differs under the new parent.
    InvalidateWorld();
    MarkChanged();
    OnParentChanged();
    // The new parent may be active where the old one was not, or the reverse, so the earlier state
    // is passed along for comparison.
    World::Get().OnActiveChanged(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child index out of range: ", index, " of ", childCount());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots have no sibling list of their own, so the index is the position in the scene's
        // root list, or 0 if it is not found there.
        const auto roots = gameObject().scene()->GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == &gameObject()) return static_cast<int>(i);
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after removal, so the index counts the other siblings. With three children, index 5
    // becomes 2, the last place; SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == head) {
            // For "Arm/Hand" the child "Arm" is matched first and then searched for "Hand". The
            // first child with a matching name decides the result.
            return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent call removes an entry from children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
