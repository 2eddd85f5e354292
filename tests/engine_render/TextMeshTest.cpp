/*
 * Checks how a text mesh places its box around the origin and when it asks for new glyphs. The
 * rasteriser is a static hook shared by text meshes, so a test can install a counting one that
 * returns textures of a known size. Glyphs are made when the texture is asked for, not when the
 * text is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

class TextMeshTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // The hook outlives the test body while the installed lambda refers to a local counter, so
        // it has to be removed.
        TextMesh::SetRasteriser(nullptr);
        Engine::Reset();
    }
};

TEST_F(TextMeshTest, AnchorPlacesTheBoxAroundTheOrigin) {
    auto& text = GameObject::Create("Score").AddComponent<TextMesh>();
    text.SetText("1234");
    const Vector2 size = text.size();
    ASSERT_GT(size.x, 0.0f);
    struct Case {
        TextAnchor anchor;
        Vector3 min;
    };
    // The minimum is the lower left corner: with the upper left corner at the origin, the box
    // hangs down to -size.y.
    const Case cases[] = {{TextAnchor::UpperLeft, {0, -size.y, 0}},
                          {TextAnchor::MiddleCenter, {-size.x / 2, -size.y / 2, 0}},
                          {TextAnchor::LowerRight, {-size.x, 0, 0}}};
    for (const Case& c : cases) {
        text.SetAnchor(c.anchor);
        EXPECT_EQ(text.localBounds().min(), c.min) << "anchor " << static_cast<int>(c.anchor);
    }
}

TEST_F(TextMeshTest, RasteriserRunsOnlyWhenTheTextChanges) {
    int calls = 0;
    TextMesh::SetRasteriser([&](const std::string& text, int pixelSize) {
        ++calls;
        return std::make_shared<Texture2D>(static_cast<int>(text.size()) * pixelSize / 2, pixelSize);
    });
    auto& text = GameObject::Create("Label").AddComponent<TextMesh>();
    text.SetText("Hi");
    text.SetFontSize(20);
    // The first request rasterises once, although text and font size were both set before it.
    // Setting the same text again below keeps the cached texture.
    ASSERT_NE(text.glyphTexture(), nullptr);
    text.glyphTexture();
    text.SetText("Hi");
    text.glyphTexture();
    EXPECT_EQ(calls, 1);
    text.SetText("Hello");
    // Five characters at 20 pixels: 5 * 20 / 2 = 50.
    EXPECT_EQ(text.glyphTexture()->width(), 50);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(text.size().y, 20 * 0.1f) << "a pixel of glyphs is 0.1 units at character size 1";
}

}  // namespace
