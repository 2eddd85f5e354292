#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    // World pose.
    Vector3 position() const { return CachedWorld().worldPosition_; }
    void SetPosition(const Vector3& position);
    Quaternion rotation() const { return CachedWorld().worldRotation_; }
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 lossyScale() const { return CachedWorld().worldScale_; }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }

    // Cached until this transform or an ancestor moves, turns, scales or changes parent.
    const Matrix4x4& localToWorldMatrix() const { return CachedWorld().localToWorld_; }
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a direct child by name; "a/b" walks down.
    Transform* Find(const std::string& path) const;
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }

    // Set whenever the pose changes; cleared by whoever reads it.
    bool hasChanged = false;

protected:
    // Rectangle transforms react to a new parent.
    virtual void OnParentChanged() {}
    virtual void OnPoseChanged() {}

private:
    friend class GameObject;
    friend class World;
    void MarkChanged();
    void DetachFromParent();
    // Marks the world pose of this transform and of its whole subtree as stale.
    void InvalidateWorld();
    void UpdateWorld() const;
    const Transform& CachedWorld() const {
        if (worldDirty_) [[unlikely]]
            UpdateWorld();
        return *this;
    }

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world pose, computed on the first read after a change. A stale transform has a stale
    // subtree, so marking can stop at the first one already stale.
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
};

}  // namespace engine
