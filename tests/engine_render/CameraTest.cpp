/*
 * Checks camera projection against positions worked out by hand, and checks how the main camera is
 * chosen and how cameras are ordered. Projection tests set up a camera on a screen of fixed size,
 * convert world points to screen or viewport points, and in some cases convert them back. Screen
 * points have their origin at the bottom left and carry the distance along the view direction in
 * z.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Gives an aspect ratio of 2 and a centre at (100, 50), on which the expected screen
        // points rely.
        Screen::SetSize(200, 100);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    Camera& MakeCamera(const std::string& name = "Camera") {
        auto& go = GameObject::Create(name);
        return go.AddComponent<Camera>();
    }
};

// Compares each component by itself. The label matters because a failure is reported at a line in
// this helper, not at the caller.
void ExpectNear(const Vector3& got, const Vector3& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

TEST_F(CameraTest, PerspectiveWorldToScreenOnAKnownCamera) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);  // tan(45) = 1: at distance d the view is 2d high and 4d wide
    struct Case {
        Vector3 world, screen;
    };
    // At distance 10 the view reaches 20 to each side and 10 up and down. So (-10, -5) lies
    // halfway to the left and bottom edges: 100 - 50 = 50 and 50 - 25 = 25.
    const Case cases[] = {
        {{0, 0, 10}, {100, 50, 10}},    // centre
        {{20, 0, 10}, {200, 50, 10}},   // right edge
        {{0, 10, 10}, {100, 100, 10}},  // top edge
        {{-10, -5, 10}, {50, 25, 10}},  // lower left quarter
        {{0, 0, 2}, {100, 50, 2}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-3f,
                   "world (" + std::to_string(c.world.x) + ", " + std::to_string(c.world.y) + ", " +
                       std::to_string(c.world.z) + ")");
    }
    // Viewport coordinates run from 0 to 1 whatever the screen size, while z stays a distance in
    // world units.
    ExpectNear(camera.WorldToViewportPoint({20, 10, 10}), {1, 1, 10}, 1e-5f, "viewport corner");
}

TEST_F(CameraTest, OrthographicWorldToScreenOnAKnownCamera) {
    Camera& camera = MakeCamera();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);  // 10 high, 20 wide at aspect 2
    camera.transform().SetPosition({1, 2, -10});
    ExpectNear(camera.WorldToScreenPoint({1, 2, 0}), {100, 50, 10}, 1e-3f, "centre");
    // Offset from the camera by (10, 5, 15), which is exactly half the width and height. Being
    // farther away changes only z, unlike in perspective.
    ExpectNear(camera.WorldToScreenPoint({11, 7, 5}), {200, 100, 15}, 1e-3f, "top right, farther");
    ExpectNear(camera.WorldToScreenPoint({-9, -3, 0}), {0, 0, 10}, 1e-3f, "bottom left");
}

TEST_F(CameraTest, ScreenToWorldRoundTrips) {
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({3, 8, -12});
    camera.transform().SetEulerAngles({25, -30, 0});
    for (bool ortho : {false, true}) {
        camera.SetOrthographic(ortho);
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(2, -1, 4), Vector3(-3, 5, 1)}) {
            // The z in this result is needed for the way back; without a depth, a pixel stands for
            // a whole line of world points.
            const Vector3 screen = camera.WorldToScreenPoint(p);
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f, ortho ? "orthographic" : "perspective");
        }
    }
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughThePixel) {
    Camera& camera = MakeCamera();
    camera.transform().SetPosition({0, 5, -10});
    camera.transform().LookAt(Vector3::zero);
    const Vector3 target(1, 0.5f, 2);
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(target));
    // Length of the target's projection onto the ray. For a unit direction, GetPoint at that
    // length is the point of the ray nearest the target, so what remains is the distance of the
    // miss.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 1e-3f, "the ray misses the point it was cast through");
    camera.SetOrthographic(true);
    // Orthographic rays are parallel, so even a pixel near the corner gives the camera's forward
    // direction.
    EXPECT_EQ(camera.ScreenPointToRay({10, 10, 0}).direction, camera.transform().forward());
}

TEST_F(CameraTest, ViewportRectScalesScreenPoints) {
    Camera& camera = MakeCamera();
    camera.SetFieldOfView(90.0f);
    // The rect is in fractions of the screen, but screen points still count from the full screen's
    // corner. The centre is therefore at x = 100 + 50 = 150.
    camera.SetRect(Rect(0.5f, 0, 0.5f, 1));  // right half: 100x100, aspect 1
    EXPECT_EQ(camera.pixelWidth(), 100);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {150, 50, 10}, 1e-3f, "centre of the right half");
    ExpectNear(camera.WorldToScreenPoint({10, 10, 10}), {200, 100, 10}, 1e-3f, "corner of the right half");
}

// The cameras made before Main each fail one condition: no tag, not enabled, or on an inactive
// object. Second meets them all but was created later.
TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("Untagged");
    Camera& disabled = MakeCamera("Disabled");
    disabled.gameObject().SetTag("MainCamera");
    disabled.SetEnabled(false);
    Camera& inactive = MakeCamera("Inactive");
    inactive.gameObject().SetTag("MainCamera");
    inactive.gameObject().SetActive(false);
    Camera& main = MakeCamera("Main");
    main.gameObject().SetTag("MainCamera");
    Camera& second = MakeCamera("Second");
    second.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    // Enabling the older camera makes it the main one at once, so the answer follows the current
    // state.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled);
    (void)untagged;
    // Destroys at once so that the next line already sees the change. The reference disabled must
    // not be used after this.
    Object::DestroyImmediate(&disabled.gameObject());
    EXPECT_EQ(Camera::main(), &main);
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Camera& a = MakeCamera("A");
    Camera& b = MakeCamera("B");
    // The depths run against the order of creation, so a list in creation order would fail.
    a.SetDepth(5);
    b.SetDepth(-1);
    const auto cameras = Camera::allCameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0], &b);
    EXPECT_EQ(cameras[1], &a);
}

}  // namespace
