/*
 * Converts points between world, viewport and screen space, and lists the cameras to draw. Each
 * camera adds itself to the shared RenderRegistry on construction and removes itself on
 * destruction, so the static lookups just walk that list. Viewport space is the hub: conversions
 * between world and screen go through it, with pixelRect() supplying the pixel offset and size.
 * Rectangles, aspect and matrices are worked out from the current Screen size and transform on
 * each call, not cached.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StableSort.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Camera::Camera() {
    RenderRegistry::Get().cameras().Add(this);
}
Camera::~Camera() {
    RenderRegistry::Get().cameras().Remove(this);
}

bool Camera::isRendering() const {
    return enabled() && !IsDestroyRequested() && gameObject().activeInHierarchy();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

int Camera::pixelWidth() const {
    // Rounds to the nearest pixel: half of a 1365-pixel screen is 682.5, which gives 683.
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A view of zero height reports 1 instead of dividing by it.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::ViewFromCamera(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

// Divides the local offset by the half-size of the view at the point's depth. With a 60-degree
// field of view, the half-height 10 units ahead is 5.77, so local y 5.77 lands at 1, the top edge.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Camera-local coordinates: x right, y up, z forward.
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float halfHeight = orthographicSize_;
    if (!orthographic_) {
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // Points behind the camera mirror, as a projective divide makes them.
        halfHeight = tanHalf * (Mathf::Abs(local.z) > 1e-6f ? local.z : 1e-6f);
    }
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfHeight = orthographicSize_;
    // The view widens with depth, so in perspective z = 0 gives the camera's own position for any
    // x and y.
    if (!orthographic_) halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * viewport.z;
    const float halfWidth = halfHeight * aspect();
    const Vector3 local((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                        viewport.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty view divides by 1, which keeps the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f, h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The incoming z is ignored. In perspective near_ must not be 0, or this point falls on the
    // camera and the ray below has no direction.
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, near_));
    if (orthographic_) return Ray(nearPoint, transform().forward());
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    // Searches afresh on each call, so the answer can change as cameras are enabled, disabled or
    // retagged.
    for (Camera* camera : RenderRegistry::Get().cameras().items()) {
        if (camera && camera->isRendering() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* camera : RenderRegistry::Get().cameras().items()) {
        if (camera && camera->isRendering()) out.push_back(camera);
    }
    // Stability keeps registry order among equal depths: A at 1, B at 0 and C at 0 come out as B,
    // C, A.
    StableInsertionSort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

}  // namespace engine
