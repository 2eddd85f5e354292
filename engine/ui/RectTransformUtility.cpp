/*
 * Maps between screen pixels and a rectangle's plane, choosing the route by the render mode of its
 * topmost enabled canvas. On a WorldSpace canvas points pass through the camera projection;
 * otherwise world x and y already are pixels. The containment test builds on the local-point
 * conversion, which builds on the world-point one, so a failure in the lowest step reaches the
 * caller as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProjection.h"

namespace engine {
namespace {

// The canvas whose mode decides how the rectangle reaches the screen.
const Canvas* RootCanvasOf(const RectTransform& rect) {
    const Canvas* root = nullptr;
    for (Transform* t = const_cast<RectTransform*>(&rect); t; t = t->parent()) {
        const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
        // The walk continues past a match, so with nested canvases the outermost enabled one wins.
        // A null result is treated like a canvas laid out in pixels.
        if (canvas && canvas->isActiveAndEnabled()) root = canvas;
    }
    return root;
}

bool IsWorldSpace(const Canvas* root) {
    return root && root->renderMode() == RenderMode::WorldSpace;
}

}  // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Component* camera, const Vector3& worldPoint) {
    return camera ? UiProjection::Project(camera, worldPoint) : Vector2(worldPoint.x, worldPoint.y);
}

void RectTransformUtility::ScreenCorners(const RectTransform& rect, Vector2 corners[4]) {
    Vector3 world[4];
    rect.GetWorldCorners(world);
    const Canvas* root = RootCanvasOf(rect);
    const bool project = IsWorldSpace(root);
    for (int i = 0; i < 4; ++i)
        corners[i] =
            project ? UiProjection::Project(root->worldCamera(), world[i]) : Vector2(world[i].x, world[i].y);
}

bool RectTransformUtility::QuadContains(const Vector2 corners[4], const Vector2& point) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2& a = corners[i];
        const Vector2& b = corners[(i + 1) % 4];
        // The sign tells on which side of the edge the point lies. An inside point gets the same
        // sign from all four edges, whichever way the quad winds; a point on an edge gives zero
        // there and sets neither flag.
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        if (cross > 0.0f) anyPositive = true;
        if (cross < 0.0f) anyNegative = true;
    }
    return !(anyPositive && anyNegative);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Component* camera, Vector3& worldPoint) {
    const Canvas* root = RootCanvasOf(rect);
    if (IsWorldSpace(root)) {
        // Inverts the projected corners as a parallelogram: exact for orthographic cameras.
        Vector3 world[4];
        rect.GetWorldCorners(world);
        // The caller's camera takes precedence over the one set on the canvas.
        const Component* cam = camera ? camera : root->worldCamera();
        const Vector2 origin = UiProjection::Project(cam, world[0]);
        const Vector2 up = UiProjection::Project(cam, world[1]) - origin;
        const Vector2 right = UiProjection::Project(cam, world[3]) - origin;
        const float det = right.x * up.y - right.y * up.x;
        // The projected edges are parallel or have no length, as when the rectangle is seen
        // edge-on, so no unique solution exists. worldPoint is left untouched.
        if (Mathf::Abs(det) < 1e-9f) return false;
        const Vector2 d = screenPoint - origin;
        // Solves d = u * right + v * up by Cramer's rule. With right (200, 0), up (0, 100) and d
        // (50, 25), det is 20000 and both u and v are 0.25. Neither is clamped, so points outside
        // the rectangle still map onto its plane.
        const float u = (d.x * up.y - d.y * up.x) / det;
        const float v = (right.x * d.y - right.y * d.x) / det;
        worldPoint = world[0] + (world[3] - world[0]) * u + (world[1] - world[0]) * v;
        return true;
    }
    // Screen pixels are world units here: cast along +Z onto the rectangle's plane.
    const Vector3 normal = rect.forward();
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const float facing = normal.z;
    // The plane runs parallel to the Z axis, so the ray would never cross it at a single point.
    if (Mathf::Abs(facing) < 1e-6f) return false;
    // An unrotated rectangle at z 5 has normal (0, 0, 1) and gives distance 5. The distance may be
    // negative, so planes behind z 0 are hit too.
    const float distance = Vector3::Dot(rect.position() - origin, normal) / facing;
    worldPoint = Vector3(origin.x, origin.y, origin.z + distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Component* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        localPoint = Vector2::zero;
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    // Relative to the pivot, the same space as rect(), which lets the containment test compare
    // them directly.
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Component* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

}  // namespace engine
