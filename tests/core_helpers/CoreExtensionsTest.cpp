/*
 * Pins down the results and edge cases of static helpers for vectors, colours, transforms,
 * collections, random picks and text, then of texture drawing and camera corners. The drawing and
 * corner helpers accept small fake types, so pixel writes and projection can be checked without a
 * real texture or camera. Tests that create objects rely on an engine reset before and after, done
 * by the fixture or, in the last test, by hand.
 */
#include "core/CoreExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "core/CameraCorners.h"
#include "core/TextureExtensions.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace Kestrune;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using CE = CoreExtensions;

namespace {

class CoreExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(CoreExtensionsTest, VectorAndColourHelpers) {
    EXPECT_EQ(CE::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(CE::AddToX(Vector2(1, 2), 3), Vector2(4, 2));
    EXPECT_EQ(CE::MultZ(Vector3(1, 2, 3), 2), Vector3(1, 2, 6));
    EXPECT_EQ(CE::AddFloat(Vector3(1, 2, 3), 1), Vector3(2, 3, 4));
    EXPECT_EQ(CE::ToVector3(Vector2(1, 2), 5), Vector3(1, 2, 5));
    EXPECT_EQ(CE::ToVector3(2), Vector3(2, 2, 2));
    // The argument type selects the scale. An integer is read as 0 to 255, so 51 gives 51 / 255 =
    // 0.2, while a float is stored as it is. The cast to uint8_t shows that the byte type follows
    // the integer rule.
    EXPECT_FLOAT_EQ(CE::SetAlpha(Color::red, 51).a, 0.2f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(Color::red, 0.2f).a, 0.2f);
    EXPECT_FLOAT_EQ(CE::SetAlpha(Color::red, static_cast<uint8_t>(255)).a, 1.0f);
    // Channels are clamped, scaled by 255 and truncated: 0.5 gives 127.5, then 127, which is 7F,
    // and -1 becomes 00. Alpha does not appear in the text.
    EXPECT_EQ(CE::ToHex(Color(1.0f, 0.5f, -1.0f, 0.0f)), "#FF7F00");
    // The random offset has length 2 and lies in the x-z plane, so the height of 5 is kept.
    const Vector3 around = CE::GetRandomPositionAroundObject(Vector3(1, 5, 1), 2.0f);
    EXPECT_NEAR((around - Vector3(1, 5, 1)).magnitude(), 2.0f, 1e-5f);
    EXPECT_EQ(around.y, 5.0f);
}

TEST_F(CoreExtensionsTest, TransformHelpers) {
    auto& parent = GameObject::Create("Parent").transform();
    auto& first = GameObject::Create("A", &parent).transform();
    GameObject::Create("B", &parent);
    EXPECT_EQ(CE::TryGetChild(parent, 0), &first);
    // The parent has children 0 and 1. An index past the end gives null, but a negative one
    // throws, so callers can probe upwards without catching.
    EXPECT_EQ(CE::TryGetChild(parent, 2), nullptr);
    EXPECT_THROW(CE::TryGetChild(parent, -1), std::out_of_range);

    first.SetLocalScale(Vector3(-2, 3, 1));
    // The flag chooses the sign and does not toggle it: true makes the scale negative, false makes
    // it positive, and the size is kept. That is why -2 stays -2 here and becomes 2 on the next
    // call.
    CE::FlipX(first, true);
    EXPECT_EQ(first.localScale(), Vector3(-2, 3, 1));
    CE::FlipX(first, false);
    EXPECT_EQ(first.localScale(), Vector3(2, 3, 1));
    CE::FlipY(first, true);
    EXPECT_EQ(first.localScale(), Vector3(2, -3, 1));

    parent.SetPosition(Vector3(5, 0, 0));
    first.SetLocalPosition(Vector3(1, 1, 1));
    // With the parent at x = 5, a global reset puts the child at the world origin, while a local
    // reset puts it on the parent, at world (5, 0, 0). The local reset also clears the scale left
    // by the flips.
    CE::ResetGlobal(first);
    EXPECT_EQ(first.position(), Vector3(0, 0, 0));
    CE::ResetLocal(first);
    EXPECT_EQ(first.position(), Vector3(5, 0, 0));
    EXPECT_EQ(first.localScale(), Vector3(1, 1, 1));

    auto& t1 = CE::GetOrSetComponent<engine::Behaviour>(parent.gameObject());
    // The second call must find the component that the first one added; equal addresses prove that
    // no duplicate was made.
    EXPECT_EQ(&CE::GetOrSetComponent<engine::Behaviour>(parent.gameObject()), &t1);
}

TEST_F(CoreExtensionsTest, CollectionHelpers) {
    const std::vector<int> five{10, 20, 30, 40, 50};
    EXPECT_TRUE(CE::IsLast(five, 4));
    EXPECT_FALSE(CE::IsInRange(five, 5));
    EXPECT_TRUE(CE::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_EQ(CE::DropLast(five, 2), (std::vector<int>{10, 20, 30}));
    // Dropping as many elements as there are, or more, gives an empty result; a negative count
    // throws.
    EXPECT_TRUE(CE::DropLast(five, 5).empty());
    EXPECT_TRUE(CE::DropLast(five, 7).empty());
    EXPECT_THROW(CE::DropLast(five, -1), std::out_of_range);
    // The arguments are a start and a length. 1 + 3 = 4 fits in five elements, but 3 + 3 = 6 runs
    // past the end and throws instead of being shortened.
    EXPECT_EQ(CE::SubArray(five, 1, 3), (std::vector<int>{20, 30, 40}));
    EXPECT_THROW(CE::SubArray(five, 3, 3), std::out_of_range);
    EXPECT_THROW(CE::SubArray(five, -1, 1), std::out_of_range);
    EXPECT_EQ(CE::IndexOf(five, 40), 3);
    EXPECT_EQ(CE::IndexOf(five, 41), -1);
    EXPECT_EQ(CE::Find(five, [](int v) { return v > 25; }), 30);
    // Every match is removed, not just the first, and the order of the rest is kept.
    EXPECT_EQ(CE::Remove(std::vector<int>{1, 2, 1, 3}, 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(CE::Sum(five, [](int v) { return v; }), 150);
    EXPECT_FLOAT_EQ(CE::Sum(five, [](int v) { return v * 0.5f; }), 75.0f);
    EXPECT_EQ(CE::SortRevese(five, [](int v) { return v; }).front(), 50);
    EXPECT_TRUE(CE::ArraysEqual(&five, &five));
    const std::vector<int> other{10, 20, 30, 40, 51};
    EXPECT_FALSE(CE::ArraysEqual(&five, &other));

    std::map<std::string, int> counts;
    // A missing key starts from the given amount and later calls add to it, 3 and then 6, whereas
    // AddOrSet overwrites, giving 1. Both return the value after the change.
    EXPECT_EQ(CE::AddOrAdjust(counts, std::string("k"), 3), 3);
    EXPECT_EQ(CE::AddOrAdjust(counts, std::string("k"), 3), 6);
    EXPECT_EQ(CE::AddOrSet(counts, std::string("k"), 1), 1);
}

TEST_F(CoreExtensionsTest, UniqueRandomPicks) {
    engine::Random::InitState(9);
    const std::vector<int> five{0, 1, 2, 3, 4};
    auto ids = CE::GetUniqueRandomObjectIDs(five, 5);
    // Picks come in random order. Sorting them allows a comparison with five, whose values equal
    // their own positions, so a repeated or missing position would show.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, five) << "a permutation of every position";
    engine::Debug::Capture capture;
    EXPECT_EQ(CE::GetUniqueRandomObjects(five, 9).size(), 5u)
        << "a count above the length is cut, not looped on";
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    std::vector<int> shuffled(five);
    CE::Shuffle(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, five);
}

TEST_F(CoreExtensionsTest, TextHelpers) {
    EXPECT_EQ(CE::AddSpaces("PlayerBestScore"), "Player Best Score");
    EXPECT_EQ(CE::FindStringInsideBrackets("reward [x2] now"), "x2");
    EXPECT_EQ(CE::FindStringInsideBrackets("none"), "");
    EXPECT_TRUE(CE::SetRandomSign(0) == 1);
    const float sign = CE::SetRandomSign(1.0f);
    EXPECT_TRUE(sign == 1.0f || sign == -1.0f);
    auto& go = GameObject::Create("Dumped");
    EXPECT_NE(CE::ObjectToString(&go).find("Dumped"), std::string::npos);
}

// Records the coordinates of each write in order instead of storing colours, so tests can check
// how many pixels were set and which came last.
struct FakeTexture {
    int w, h;
    std::vector<std::pair<int, int>> set;
    int width() const { return w; }
    int height() const { return h; }
    void SetPixel(int x, int y, const Color&) { set.emplace_back(x, y); }
};

TEST_F(CoreExtensionsTest, TextureDrawing) {
    FakeTexture tex{8, 8, {}};
    TextureExtensions::DrawBigDot(tex, 3, 3, 1, Color::red);
    EXPECT_TRUE(tex.set.empty()) << "radius 1 has half 0";
    // Size 4 has half 2, so the offsets run from -2 to 1. Around the corner (0, 0) only 0 and 1
    // are inside on each axis, and the negative ones must never reach SetPixel.
    TextureExtensions::DrawBigDot(tex, 0, 0, 4, Color::red);
    EXPECT_EQ(tex.set.size(), 4u) << "the 2 x 2 pixels that lie inside";

    // Lines that single precision could walk past their end now stop at t = 1.
    const std::pair<Vector2, Vector2> lines[] = {{Vector2(0, 0), Vector2(5, 0)},
                                                 {Vector2(0.5f, 0.5f), Vector2(7.99999f, 3.3f)},
                                                 {Vector2(1e6f, 1e6f), Vector2(1e6f + 3.7f, 1e6f - 2.9f)}};
    for (const auto& [from, to] : lines) {
        // The huge size keeps the points near 1e6 inside the bounds, so no write is dropped for
        // lying outside. The limit of 64 writes below catches a walk that misses its end.
        FakeTexture line{1 << 24, 1 << 24, {}};
        TextureExtensions::DrawLine(line, from, to, Color::red);
        EXPECT_FALSE(line.set.empty());
        EXPECT_LE(line.set.size(), 64u);
        EXPECT_EQ(line.set.back(), std::make_pair(static_cast<int>(to.x), static_cast<int>(to.y)))
            << "ends in the end pixel";
    }
}

// Maps pixels to -1 to 1 on each axis, then scales by size, the half height of the view, and by
// the aspect ratio for x.
struct FakeOrthoCamera {
    float size;
    Vector3 ScreenToWorldPoint(const Vector3& p) const {
        const float aspect =
            static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        return {(p.x / engine::Screen::width() * 2 - 1) * size * aspect,
                (p.y / engine::Screen::height() * 2 - 1) * size, 0};
    }
};

TEST_F(CoreExtensionsTest, CameraCornersOfAnOrthographicView) {
    // The fake camera divides by the current screen size, so this must be set first. The aspect is
    // 1080 / 1920 = 0.5625, and a height of 10 gives a width of 5.625.
    engine::Screen::SetSize(1080, 1920);
    const CameraCorners corners(FakeOrthoCamera{5.0f});
    EXPECT_FLOAT_EQ(corners.Top(), 5.0f);
    EXPECT_FLOAT_EQ(corners.Bottom(), -5.0f);
    EXPECT_FLOAT_EQ(corners.Height(), 10.0f);
    EXPECT_FLOAT_EQ(corners.Width(), 5.625f);
}

}  // namespace

namespace {

TEST(CoreExtensionsCamera, ToWorldPositionUsesTheMainCamera) {
    engine::Engine::Reset();
    engine::Debug::Capture capture;
    EXPECT_EQ(Kestrune::CoreExtensions::ToWorldPosition({10, 20, 99}, 5), engine::Vector3(10, 20, 99))
        << "without a main camera the point comes back unchanged";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);

    auto& cameraObject = engine::GameObject::Create("Camera");
    // The tag is what lets the helper find this camera as the main one.
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    const engine::Vector3 screen(120, 340, 7);
    const engine::Vector3 world = Kestrune::CoreExtensions::ToWorldPosition(screen, 7);
    // Projecting the world point back must return the original pixel and depth, which checks the
    // conversion without fixing the camera's own settings.
    const engine::Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, 120, 1e-2);
    EXPECT_NEAR(back.y, 340, 1e-2);
    EXPECT_NEAR(back.z, 7, 1e-3) << "the depth is the z argument, not v.z";
    engine::Engine::Reset();
}

}  // namespace
