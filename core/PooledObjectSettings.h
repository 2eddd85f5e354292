#pragma once
// The settings of one pool request: whether to activate the instance and where to place, turn,
// scale and parent it. Every value has an apply flag that its setter turns on; setters chain.
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Kestrune {

class PooledObjectSettings {
public:
    explicit PooledObjectSettings(bool activate = true, bool useActiveOnHierarchy = false)
        : activate(activate), useActiveOnHierarchy(useActiveOnHierarchy) {}

    PooledObjectSettings& SetActivate(bool value) {
        activate = value;
        return *this;
    }
    PooledObjectSettings& SetPosition(const engine::Vector3& value) {
        position = value;
        applyPosition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalPosition(const engine::Vector3& value) {
        localPosition = value;
        applyLocalPosition = true;
        return *this;
    }
    PooledObjectSettings& SetEulerRotation(const engine::Vector3& value) {
        eulerRotation = value;
        applyEulerRotation = true;
        return *this;
    }
    PooledObjectSettings& SetLocalEulerRotation(const engine::Vector3& value) {
        localEulerRotation = value;
        applyLocalEulerRotatition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalRotation(const engine::Quaternion& value) {
        localRotation = value;
        applyLocalRotatition = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(const engine::Vector3& value) {
        localScale = value;
        applyLocalScale = true;
        return *this;
    }
    PooledObjectSettings& SetLocalScale(float value) {
        return SetLocalScale(engine::Vector3(value, value, value));
    }
    PooledObjectSettings& SetParrent(engine::Transform* value) {
        parrent = value;
        applyParrent = true;
        return *this;
    }

    bool Activate() const { return activate; }
    bool UseActiveOnHierarchy() const { return useActiveOnHierarchy; }
    const engine::Vector3& Position() const { return position; }
    bool ApplyPosition() const { return applyPosition; }
    const engine::Vector3& LocalPosition() const { return localPosition; }
    bool ApplyLocalPosition() const { return applyLocalPosition; }
    const engine::Vector3& EulerRotation() const { return eulerRotation; }
    bool ApplyEulerRotation() const { return applyEulerRotation; }
    const engine::Vector3& LocalEulerRotation() const { return localEulerRotation; }
    bool ApplyLocalEulerRotatition() const { return applyLocalEulerRotatition; }
    const engine::Quaternion& LocalRotation() const { return localRotation; }
    bool ApplyLocalRotatition() const { return applyLocalRotatition; }
    const engine::Vector3& LocalScale() const { return localScale; }
    bool ApplyLocalScale() const { return applyLocalScale; }
    // Null when no parent was set or the parent has been destroyed since.
    engine::Transform* Parrent() const { return parrent.get(); }
    bool ApplyParrent() const { return applyParrent; }

private:
    bool activate = true;
    bool useActiveOnHierarchy = false;
    engine::Vector3 position;
    bool applyPosition = false;
    engine::Vector3 localPosition;
    bool applyLocalPosition = false;
    engine::Vector3 eulerRotation;
    bool applyEulerRotation = false;
    engine::Vector3 localEulerRotation;
    bool applyLocalEulerRotatition = false;
    engine::Quaternion localRotation = engine::Quaternion::identity;
    bool applyLocalRotatition = false;
    engine::Vector3 localScale = engine::Vector3(1, 1, 1);
    bool applyLocalScale = false;
    engine::Ref<engine::Transform> parrent;
    bool applyParrent = false;
};

}  // namespace Kestrune
