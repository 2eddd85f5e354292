/*
 * Checks that world-space canvases reach the screen through the right camera: their own if they
 * have one, otherwise the main one. Panel corners are projected by the UI code and compared with
 * what the camera itself computes for the same world points. The projection is global, so it is
 * cleared after each test.
 */
#include "engine/ui/UiProjection.h"

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using namespace engine;
using uitest::RectOf;

class UiProjectionTest : public uitest::UiTest {
protected:
    void TearDown() override {
        UiProjection::Set(nullptr);
        UiTest::TearDown();
    }

    static Camera& MakeCamera(const std::string& name, const Vector3& position, bool main) {
        GameObject& object = GameObject::Create(name);
        // The tag marks this camera as the one used by canvases without their own.
        if (main) object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        return object.AddComponent<Camera>();
    }

    // A 4 x 2 world-space panel at the origin, facing the cameras.
    static RectTransform& MakeWorldPanel(Component* camera) {
        Canvas& canvas = MakeCanvas("World");
        canvas.SetRenderMode(RenderMode::WorldSpace);
        canvas.SetWorldCamera(camera);
        RectTransform& rect = RectOf(canvas.gameObject());
        rect.SetSizeDelta(Vector2(4, 2));
        // Set after the switch to world space, which would otherwise leave the panel at its former
        // screen placement.
        rect.SetPosition(Vector3::zero);
        return rect;
    }

    static void ExpectCornersThrough(const RectTransform& rect, const Camera& camera, const char* what) {
        Vector3 world[4];
        rect.GetWorldCorners(world);
        Vector2 screen[4];
        RectTransformUtility::ScreenCorners(rect, screen);
        for (int i = 0; i < 4; ++i) {
            const Vector3 expected = camera.WorldToScreenPoint(world[i]);
            EXPECT_NEAR(screen[i].x, expected.x, 1e-3f) << what << ", corner " << i;
            EXPECT_NEAR(screen[i].y, expected.y, 1e-3f) << what << ", corner " << i;
        }
    }
};

TEST_F(UiProjectionTest, WorldCanvasesReachTheScreenThroughTheirCamera) {
    Camera& main = MakeCamera("main", Vector3(0, 0, -10), true);
    Camera& side = MakeCamera("side", Vector3(1, 0.5f, -6), false);
    RectTransform& own = MakeWorldPanel(&side);
    ExpectCornersThrough(own, side, "the canvas's own camera");
    // Hides the first panel so that the second stands alone at the origin.
    own.gameObject().SetActive(false);
    RectTransform& none = MakeWorldPanel(nullptr);
    ExpectCornersThrough(none, main, "no camera of its own: the main camera");
    Vector2 corners[4];
    RectTransformUtility::ScreenCorners(none, corners);
    // Opposite corners lie equally far from the centre, so their x values add up to twice 400.
    EXPECT_NEAR(corners[0].x + corners[2].x, 800.0f, 1e-3f) << "centred on an 800 px screen";
}

TEST_F(UiProjectionTest, WithoutAnyCameraWorldUnitsArePixels) {
    EXPECT_EQ(UiProjection::Project(nullptr, Vector3(12, 34, 5)), Vector2(12, 34));
}

}  // namespace
