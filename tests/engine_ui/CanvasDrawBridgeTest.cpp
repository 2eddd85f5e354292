/*
 * Checks that the picture drawn for a UI image follows its texture. The scene is one raw image on
 * a canvas, and each check steps a frame and reads a pixel back from the draw list. The bridge
 * keeps an uploaded copy between frames, so the tests change either the texture's identity or its
 * version and see whether the copy is renewed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTexture.h"

using namespace engine;

namespace {

class CanvasDrawBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::Reset();
        // Installed after the reset, and before the first frame is stepped.
        CanvasDrawBridge::Install();
        auto& canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& imageObject = GameObject::Create<RectTransform>("Image", &canvasObject.transform());
        image = &imageObject.AddComponent<RawImage>();
    }
    void TearDown() override { Engine::Reset(); }

    // The first textured quad's colour at its first pixel.
    Color32 DrawnPixel() {
        // The draw list is read after a full frame, so changes made to the image or texture before
        // this call can reach it.
        Engine::Step(1.0 / 60);
        for (const UiQuad& quad : UiDrawList::Get().quads())
            if (quad.texture) return quad.texture->GetPixel32(0, 0);
        // ADD_FAILURE is used because a fatal ASSERT cannot return from a function with a result.
        // The transparent black below then fails the caller's comparison as well.
        ADD_FAILURE() << "no textured quad was drawn";
        return Color32(0, 0, 0, 0);
    }

    RawImage* image = nullptr;
};

TEST_F(CanvasDrawBridgeTest, ANewTextureAtAFreedOnesAddressIsUploadedAgain) {
    std::vector<UiTexture> slot;
    // clear() keeps the capacity, so one reserved slot makes the second texture land at the
    // address of the first.
    slot.reserve(1);
    slot.emplace_back(4, 4, Color32(255, 0, 0, 255));
    const UiTexture* first = &slot.back();
    image->SetTexture(first);
    EXPECT_EQ(DrawnPixel(), Color32(255, 0, 0, 255));

    // Same address, same size and same version: only its identity tells it apart.
    slot.clear();
    slot.emplace_back(4, 4, Color32(0, 0, 255, 255));
    ASSERT_EQ(&slot.back(), first) << "the vector reuses its storage";
    image->SetTexture(&slot.back());
    EXPECT_EQ(DrawnPixel(), Color32(0, 0, 255, 255));
}

TEST_F(CanvasDrawBridgeTest, ChangedPixelsReachTheDrawListAfterMarkChanged) {
    UiTexture texture(2, 2, Color32(10, 20, 30, 255));
    image->SetTexture(&texture);
    EXPECT_EQ(DrawnPixel(), Color32(10, 20, 30, 255));
    texture.SetPixel(0, 0, Color32(200, 100, 50, 255));
    // SetPixel alone does not raise the version, so the bridge has no sign of a change and the old
    // colour is still drawn.
    EXPECT_EQ(DrawnPixel(), Color32(10, 20, 30, 255)) << "unchanged version: the upload is kept";
    texture.MarkChanged();
    EXPECT_EQ(DrawnPixel(), Color32(200, 100, 50, 255));
}

}  // namespace
