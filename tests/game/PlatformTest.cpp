/*
 * Exercises a single eight-part ring outside any level: its dressing from layout bytes, its break,
 * its money and its squash. Each test calls Init through a helper, and many call it twice, because
 * rings are pooled and Init has to undo whatever the previous use left behind. Running tweens are
 * the main hazard, so several tests advance frames after the second Init to prove that nothing
 * still moves. One frame is a fixed step of 0.02 s, which is where the frame counts come from.
 */
#include "game/Platform.h"

#include "GameTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"

namespace game_test {
namespace {

class PlatformTest : public GameFixture {
protected:
    // The base fixture goes first, since the template lookup is dereferenced straight away and
    // needs the template to be registered.
    void SetUp() override {
        GameFixture::SetUp();
        object = &engine::Instantiate(*engine::Templates::Find(Ringfall::kPlatform8Template));
        platform = object->GetComponent<Kestrune::Platform>();
    }
    // Index, tint and the fourth argument stay fixed, so tests differ only in their bytes and
    // scale.
    void InitWith(const std::vector<uint8_t>& bytes, float scale = 1.2f) {
        platform->Init(3, bytes, color, 0.25f, scale, defaultMaterial(), obstacleMaterial());
    }
    // Distinct addresses stand for the two materials; the look only compares them.
    static const engine::Material* defaultMaterial() {
        return reinterpret_cast<const engine::Material*>(&kMaterials[0]);
    }
    static const engine::Material* obstacleMaterial() {
        return reinterpret_cast<const engine::Material*>(&kMaterials[1]);
    }
    // Two elements of one array cannot share an address. The pointers made from them must never be
    // dereferenced, as no Material lives there.
    static inline const int kMaterials[2] = {0, 1};

    engine::GameObject* object = nullptr;
    Kestrune::Platform* platform = nullptr;
    engine::Color color{0.2f, 0.4f, 0.6f, 1.0f};
};

// Byte 1 gives the obstacle material and tag without a tint; byte 0 gives the default material and
// the platform tag, tinted with the ring's colour.
TEST_F(PlatformTest, LayoutBytesChooseMaterialTintAndTag) {
    InitWith({1, 0, 0, 0, 1, 0, 0, 0});
    for (int k = 0; k < 8; ++k) {
        const bool obstacle = k == 0 || k == 4;
        SCOPED_TRACE("part " + std::to_string(k));
        EXPECT_EQ(platform->look.material(k), obstacle ? obstacleMaterial() : defaultMaterial());
        EXPECT_EQ(platform->look.hasTint(k), !obstacle);
        if (!obstacle) {
            EXPECT_EQ(platform->look.tint(k), color);
        }
        EXPECT_EQ(platform->platformParts[static_cast<std::size_t>(k)]->gameObject().tag(),
                  obstacle ? Kestrune::Platform::kObstacleTag : Kestrune::Platform::kPlatformTag);
    }
    // A tinted normal part that turns obstacle loses its tint.
    InitWith({0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(platform->look.hasTint(1));
    EXPECT_EQ(platform->look.material(1), obstacleMaterial());
    // Part 0 makes the opposite change, from obstacle to normal, and gains a tint.
    EXPECT_TRUE(platform->look.hasTint(0));
}

// Byte 7 is neither normal nor obstacle, so part 0 keeps the obstacle tag from the first Init. The
// two bytes beyond the eighth part are logged as an error and change nothing.
TEST_F(PlatformTest, UnknownBytesKeepThePreviousDressAndExtraBytesAreIgnored) {
    InitWith({1, 0, 0, 0, 0, 0, 0, 0});
    engine::Debug::Capture capture;
    InitWith({7, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    EXPECT_EQ(platform->platformParts[0]->gameObject().tag(), Kestrune::Platform::kObstacleTag);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "10 layout bytes for a ring of 8 parts"));
}

TEST_F(PlatformTest, ReusedAfterABreakEverythingIsBackInPlace) {
    InitWith(std::vector<uint8_t>(8, 0));
    platform->AddMoney(*engine::Templates::Find(Ringfall::kMoneyTemplate));
    // Taken by value before the break, as the part itself is about to move.
    const engine::Vector3 partPosition = platform->platformParts[2]->localPosition();
    platform->DestructObject();
    // The goal is gone as soon as the break starts, before any frame has run.
    EXPECT_FALSE(platform->hasGoal());
    Frames(10);  // Mid-flight.
    EXPECT_NE(platform->platformParts[2]->localPosition(), partPosition);
    for (const auto& collider : platform->platformColliders) EXPECT_FALSE(collider->enabled());

    // Init arrives 0.2 s into the flight and must stop the tweens before it restores positions, or
    // the next step would overwrite them.
    InitWith(std::vector<uint8_t>(8, 0), 0.95f);
    EXPECT_TRUE(platform->destructPlatformTweenHolder.empty());
    // Sixty frames are 1.2 s, longer than the one-second break, so a surviving tween would have
    // both moved the part and deactivated the object.
    Frames(60);  // The killed tweens must not move anything any more.
    EXPECT_EQ(platform->platformParts[2]->localPosition(), partPosition);
    for (const auto& collider : platform->platformColliders) EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(platform->transform().localScale(), engine::Vector3(0.95f, 1.0f, 0.95f));
    EXPECT_TRUE(object->activeSelf()) << "the killed x tween must not deactivate the reused platform";
}

TEST_F(PlatformTest, BreakDeactivatesThePlatformAfterOneSecond) {
    InitWith(std::vector<uint8_t>(8, 0));
    platform->DestructObject();
    // 49 steps are 0.98 s and 51 are 1.02 s. Checking on either side of step 50 keeps rounding in
    // the summed time from deciding the result.
    Frames(49);
    EXPECT_TRUE(object->activeSelf());
    Frames(2);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(PlatformTest, MoneyRingAndGoal) {
    InitWith(std::vector<uint8_t>(8, 0));
    EXPECT_FALSE(platform->hasGoal());
    platform->AddMoney(*engine::Templates::Find(Ringfall::kMoneyTemplate));
    ASSERT_TRUE(platform->hasGoal());
    // One piece belongs to each part. The size check is fatal because element 2 is read next.
    ASSERT_EQ(platform->moneyList.size(), 8u);
    // Pieces are spread evenly: 2 * 360 / 8 = 90 degrees. The turn sits on the parent and the
    // distance on its child, which lies maxRadius out along x.
    EXPECT_NEAR(platform->moneyList[2]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(platform->moneyList[2]->transform().GetChild(0)->localPosition(),
              engine::Vector3(platform->maxRadius, 0, 0));
    platform->RemoveMoney();
    EXPECT_FALSE(platform->hasGoal());
    platform->AddMoney(*engine::Templates::Find(Ringfall::kMoneyTemplate));
    // Init takes money away too, so a pooled ring does not carry a goal into its next use.
    InitWith(std::vector<uint8_t>(8, 0));
    EXPECT_FALSE(platform->hasGoal());
}

// The ring swells to 1.4 times its width, 1.2 * 1.4 = 1.68, and must come back to exactly its
// starting scale.
TEST_F(PlatformTest, SquashPeaksAndReturns) {
    InitWith(std::vector<uint8_t>(8, 0), 1.2f);
    platform->ScalePlatform();
    // The first half ends at (1.68, 1.2, 1.68) inside the 8th step, whose pass also starts the way back.
    engine::Vector3 highest = platform->transform().localScale();
    // The turning point falls inside a step, so the full 1.68 may never be visible between frames.
    // The largest sampled width is therefore checked against a range.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        const engine::Vector3 scale = platform->transform().localScale();
        if (scale.x > highest.x) highest = scale;
    }
    EXPECT_GT(highest.x, 1.6f);
    EXPECT_LE(highest.x, 1.68f + 1e-5f);
    // Sixteen steps in all, 0.32 s, cover both halves.
    Frames(8);
    EXPECT_EQ(platform->transform().localScale(), engine::Vector3(1.2f, 1.0f, 1.2f));
}

TEST_F(PlatformTest, InitKillsARunningSquash) {
    InitWith(std::vector<uint8_t>(8, 0), 1.2f);
    platform->ScalePlatform();
    // Three steps in, the ring is still growing. The 30 frames after Init outlast a whole squash,
    // so a tween left running would show up in the final scale.
    Frames(3);
    InitWith(std::vector<uint8_t>(8, 0), 1.0f);
    Frames(30);
    EXPECT_EQ(platform->transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

// Pitch is 2 minus the value limited to the range 0 to 1: 0.95 gives 1.05, -1 counts as 0 and
// gives 2, and 3 counts as 1 and gives 1.
TEST_F(PlatformTest, BreakSoundPitchRisesTowardsTheBottom) {
    struct Case {
        float pitchValue;
        float expected;
    };
    const Case cases[] = {{0.0f, 2.0f}, {19.0f / 20.0f, 1.05f}, {-1.0f, 2.0f}, {3.0f, 1.0f}};
    for (const Case& c : cases) {
        // The log is emptied for each case so that exactly one sound can be expected.
        engine::AudioMixer::ClearPlayLog();
        Kestrune::PlayerController::PlayDestructSound(c.pitchValue);
        const auto played = Sounds();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip, clip::PlatformDestruct);
        EXPECT_NEAR(played[0].pitch, c.expected, 1e-5f) << "pitch value " << c.pitchValue;
    }
}

}  // namespace
}  // namespace game_test
