/*
 * These tests step frames by hand and compare the visible result: camera height, gradient pixels,
 * the reports of a click zone, hit marks and delayed hiding. Components that need fields at
 * creation are added to an inactive object, filled in, and then activated. The hit mark tests
 * replace tower, platform and ball with small fakes, so a test can choose the platform under the
 * ball and raise the broken ring event itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/CameraFollow.h"
#include "game/ClickZone.h"
#include "game/EffectDisablers.h"
#include "game/EffectTemplates.h"
#include "game/GradientBackground.h"
#include "game/PlayerHitParticle.h"
#include "tests/game_hud/HudFixture.h"
#include "ui/AudioController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Kestrune::CameraFollow;
using Kestrune::ClickZone;
using Kestrune::GradientBackground;
using Kestrune::PlayerHitParticle;

class PresentationTest : public hud_test::HudFixture {
protected:
    // Templates registered by a test are dropped here, since the base fixture's reset doesn't
    // mention them.
    void TearDown() override {
        engine::Templates::Clear();
        HudFixture::TearDown();
    }
    static constexpr double kFixed = 0.02;
};

// The camera aims 2 above the ball, so a ball at 5 means a goal of 7. Starting from 20, a step
// covers a tenth of the remaining distance: 18.7, then 17.53.
TEST_F(PresentationTest, CameraEasesATenthOfTheWayEachFixedStepAndStopsAtItsFloor) {
    engine::Transform& ball = GameObject::Create("Ball").transform();
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition(Vector3(1, 20, -10));
    CameraFollow& follow = cameraObject.AddComponent<CameraFollow>();
    follow.target = &ball;
    ball.SetPosition(Vector3(0, 5, 0));
    float expected = 20.0f;
    for (int step = 0; step < 5; ++step) {
        // One frame of 0.02 s has to bring exactly one easing step, or the running expectation
        // would drift from the camera.
        Frames(1, kFixed);
        expected += (7.0f - expected) * 0.1f;
        EXPECT_NEAR(cameraObject.transform().position().y, expected, 1e-4f) << "step " << step;
    }
    EXPECT_FLOAT_EQ(cameraObject.transform().position().x, 1.0f) << "x and z stay";
    EXPECT_FLOAT_EQ(cameraObject.transform().position().z, -10.0f);

    // Following a ball far below: the camera crosses its floor of 5 and then stays.
    ball.SetPosition(Vector3(0, -40, 0));
    // From about 14.68 towards -38 the camera goes to 9.41 and then 4.67, where it stops. The
    // floor is tested before a move and is not a clamp, so the resting height can lie below 5;
    // hence the check against the height actually reached.
    Frames(40, kFixed);
    const float stopped = cameraObject.transform().position().y;
    EXPECT_LE(stopped, follow.minYPosition);
    ball.SetPosition(Vector3(0, 30, 0));
    Frames(5, kFixed);
    EXPECT_FLOAT_EQ(cameraObject.transform().position().y, stopped) << "no move up or down below the floor";

    // Init is the way out once the camera has stopped: it sets the height directly, 30 + 2, and
    // following resumes.
    follow.Init();
    EXPECT_FLOAT_EQ(cameraObject.transform().position().y, 32.0f) << "Init snaps above the ball";
    Frames(1, kFixed);
    EXPECT_FLOAT_EQ(cameraObject.transform().position().y, 32.0f) << "and follows again from there";
}

// Creation makes a texture 1 wide and 9 high, and SetColor fills it from the start colour at row 0
// to the end colour at row 8.
TEST_F(PresentationTest, GradientPaintsNinePixelsFromBottomToTop) {
    GameObject& object = GameObject::Create<engine::RectTransform>("Background");
    engine::RawImage& image = object.AddComponent<engine::RawImage>();
    image.SetColor(Color(1, 0, 0, 1));
    // Kept inactive until backgroundImage is set, because creation already works on that image.
    // The red tint above makes the whitening visible.
    object.SetActive(false);
    GradientBackground& background = object.AddComponent<GradientBackground>();
    background.backgroundImage = &image;
    object.SetActive(true);
    EXPECT_EQ(image.color(), Color::white) << "creation whitens the image";
    ASSERT_TRUE(background.backgroundTexture);
    EXPECT_EQ(background.backgroundTexture->width(), 1);
    EXPECT_EQ(background.backgroundTexture->height(), 9);
    EXPECT_EQ(background.backgroundTexture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(background.backgroundTexture->filterMode(), engine::FilterMode::Bilinear);

    background.SetColor(Color::black, Color::white);
    struct Case {
        int pixel;
        float value;
    };
    // A pixel's share is its row / 8, so row 2 holds 0.25 and row 4 holds 0.5. The tolerance is
    // one step of an 8-bit channel.
    for (const Case& c : {Case{0, 0.0f}, Case{2, 0.25f}, Case{4, 0.5f}, Case{8, 1.0f}}) {
        const Color got = background.backgroundTexture->GetPixel(0, c.pixel);
        EXPECT_NEAR(got.r, c.value, 1.0f / 255.0f) << "pixel " << c.pixel;
        EXPECT_NEAR(got.g, c.value, 1.0f / 255.0f) << "pixel " << c.pixel;
        EXPECT_NEAR(got.b, c.value, 1.0f / 255.0f) << "pixel " << c.pixel;
        EXPECT_FLOAT_EQ(got.a, 1.0f) << "pixel " << c.pixel;
    }
    EXPECT_EQ(image.texture(), &background.uiTexture()) << "the raw image shows the gradient";
    EXPECT_EQ(background.uiTexture().GetPixel(0, 8), engine::Color32(255, 255, 255, 255));

    // The version tells whether changed pixels were applied to the texture, which reading them
    // back alone would not show.
    const auto version = background.backgroundTexture->version();
    background.startColor = Color(0, 0, 1, 1);
    background.endColor = Color(0, 1, 0, 1);
    // Takes its colours from the two fields, where SetColor gets them as arguments.
    background.SetColorDebug();
    EXPECT_GT(background.backgroundTexture->version(), version) << "the pixels are applied";
    EXPECT_EQ(background.backgroundTexture->GetPixel32(0, 0), engine::Color32(0, 0, 255, 255));
}

// The quad is a child of the camera and so moves with it. Its depth has to lie between the clip
// planes, or it would be cut away, and the Background queue puts it behind the scene.
TEST_F(PresentationTest, BackgroundQuadFillsTheCameraViewBehindTheScene) {
    GameObject& cameraObject = GameObject::Create("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    GradientBackground& background = GradientBackground::BuildBackgroundQuad(camera);
    background.SetColor(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    engine::MeshRenderer* quad = background.backgroundQuad.get();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->transform().parent(), &cameraObject.transform());
    EXPECT_LT(quad->transform().localPosition().z, camera.farClipPlane());
    EXPECT_GT(quad->transform().localPosition().z, camera.nearClipPlane());
    EXPECT_EQ(quad->EffectiveMaterial().renderQueue(), engine::RenderQueue::Background);
    EXPECT_EQ(quad->EffectiveMaterial().mainTexture(), background.backgroundTexture);
    const engine::Bounds bounds = quad->bounds();
    const float depth = quad->transform().localPosition().z;
    // Half the visible height at that depth. A field of view of 60 degrees at depth 10 would give
    // about 5.77, and a 2.5 : 1 screen then needs a half width of about 14.4. Extents are half
    // sizes too, so they compare directly.
    const float halfHeight = depth * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    EXPECT_GT(bounds.extents.y, halfHeight) << "taller than the view";
    EXPECT_GT(bounds.extents.x, halfHeight * 2.5f) << "wider than a 2.5 : 1 view";
}

// Open on a zone that is already open is the odd case: it reports false yet leaves the zone
// showing, so a false report does not prove that the zone is hidden.
TEST_F(PresentationTest, ClickZoneReportsEachOpenAndCloseAndAClickCloses) {
    GameObject& object = GameObject::Create<engine::RectTransform>("ClickZone");
    ClickZone& zone = object.AddComponent<ClickZone>();
    EXPECT_EQ(ClickZone::instance, &zone);
    EXPECT_FALSE(object.activeSelf()) << "hidden at creation";
    std::vector<bool> reports;
    ClickZone::SetOnZoneClick([&reports](bool state) { reports.push_back(state); });
    ClickZone::Close();
    EXPECT_TRUE(reports.empty()) << "closing a closed zone does nothing";
    ClickZone::Open();
    ClickZone::Open();
    EXPECT_EQ(reports, (std::vector<bool>{true, false})) << "the second open reports false";
    EXPECT_TRUE(object.activeSelf()) << "and the zone stays open";
    engine::PointerEventData click;
    // Called directly, without the event system, so this covers the zone's reaction and not the
    // hit test.
    zone.OnPointerClick(click);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(zone.isOpened);
}

// The tower and ball as the hit marks see them.
struct FakePlatform : engine::Behaviour {
    int platformIndex = 0;
};
// Tells the marks which platform lies under the ball. A test sets next to null for a ball with
// nothing beneath it.
struct FakeTower : engine::Behaviour {
    FakePlatform* NextPlatform() const { return next; }
    FakePlatform* next = nullptr;
};
// Raises the event that sends the marks back to their pool.
struct FakeBall : engine::Behaviour {
    engine::Event<FakePlatform*> onPlayerDestructPlatform;
};

// Builds a complete set of hit marks around the fakes, with a real pool and a real audio service
// whose plays are read back from the mixer's log.
class HitParticleTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Has to run before the Find below, which looks the hit particle up by its key.
        Kestrune::EffectTemplates::Register();
        audio.sounds.playerHitAudioClip =
            engine::AudioClip::Create("hit", std::vector<float>(800, 0.1f), 1, 8000);
        audioService.Init(&audio, GameObject::Create("Audio"));
        // Drops earlier entries, so the log holds this test's sounds alone.
        engine::AudioMixer::ClearPlayLog();
        ball = &GameObject::Create("Ball").AddComponent<FakeBall>();
        ball->transform().SetPosition(Vector3(0, 3.45f, -1.2f));
        tower = &GameObject::Create("Tower").AddComponent<FakeTower>();
        platform = &GameObject::Create("Platform").AddComponent<FakePlatform>();
        platform->transform().SetPosition(Vector3(0, 3, 0));
        tower->next = platform;
        GameObject& object = GameObject::Create("HitParticles");
        // Template, ball, offset and both controllers are set while the object is inactive, so
        // that they are in place when the pool is built and the event is subscribed to.
        object.SetActive(false);
        hits = &object.AddComponent<PlayerHitParticle>();
        hits->hitParticleTemplate = engine::Templates::Find(Kestrune::EffectTemplates::kHitParticle);
        hits->playerPosition = &ball->transform();
        hits->particleOffset = Vector3(0, -0.4f, 0);
        hits->SetPlayerController(*ball);
        hits->SetLevelController(*tower);
        object.SetActive(true);
    }
    // Counts the marks in use: a pooled object is active while its mark is shown, and empty
    // entries are skipped.
    int ActiveEffects() const {
        int active = 0;
        for (const auto& effect : hits->hitParticlePool->pooledObjects)
            if (effect && effect->activeSelf()) ++active;
        return active;
    }
    void TearDown() override {
        // The audio service is a member of this fixture, so the static state is cleared while the
        // service still exists.
        Kestrune::AudioController::ResetStatics();
        PresentationTest::TearDown();
    }
    void BreakRing() { ball->onPlayerDestructPlatform.Invoke(platform); }
    // Each hit sound the audio service played, as volume * 10 + pitch.
    static std::vector<float> Sounds() {
        // Packs two values into one number: volume 0.5 and pitch 1 give 0.5 * 10 + 1 = 6.
        std::vector<float> sounds;
        for (const auto& sound : engine::AudioMixer::PlayLog())
            if (sound.clip == "hit") sounds.push_back(sound.volume * 10 + sound.pitch);
        return sounds;
    }

    FakeBall* ball = nullptr;
    FakeTower* tower = nullptr;
    FakePlatform* platform = nullptr;
    PlayerHitParticle* hits = nullptr;
    Kestrune::AudioSettings audio;
    Kestrune::AudioController audioService;
};

// The mark's place comes from the ball plus the offset, 3.45 - 0.4 = 3.05, and its parent from the
// tower.
TEST_F(HitParticleTest, AHitPlaysAMarkOnThePlatformUnderTheBallAndTheSound) {
    ASSERT_TRUE(hits->hitParticlePool);
    EXPECT_EQ(hits->hitParticlePool->pooledObjects.size(), 5u);
    hits->OnHit();
    ASSERT_EQ(ActiveEffects(), 1);
    engine::GameObject& mark = *hits->hitParticlePool->pooledObjects[0];
    EXPECT_EQ(mark.transform().parent(), &platform->transform()) << "it turns with the tower";
    EXPECT_NEAR(mark.transform().position().y, 3.05f, 1e-5f);
    EXPECT_NEAR(mark.transform().position().z, -1.2f, 1e-5f);
    EXPECT_TRUE(mark.GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(Sounds(), std::vector<float>{6.0f}) << "volume 0.5, pitch 1";

    tower->next = nullptr;
    // The first mark is still active, so this hit takes the next pooled object, at index 1.
    hits->OnHit();
    EXPECT_EQ(hits->hitParticlePool->pooledObjects[1]->transform().parent(), nullptr)
        << "no platform: a loose mark";
}

// The pool starts with five, so the sixth hit adds one object instead of reusing a mark that is
// still showing. Breaking a ring returns all six, whether or not their particles have finished.
TEST_F(HitParticleTest, SixHitsGrowThePoolAndTheNextBrokenRingTakesAllBack) {
    for (int i = 0; i < 6; ++i) hits->OnHit();
    EXPECT_EQ(hits->hitParticlePool->pooledObjects.size(), 6u);
    EXPECT_EQ(ActiveEffects(), 6);
    EXPECT_EQ(Sounds().size(), 6u);
    BreakRing();
    EXPECT_EQ(ActiveEffects(), 0);
    for (const auto& effect : hits->hitParticlePool->pooledObjects)
        EXPECT_EQ(effect->transform().parent(), nullptr) << "detached from the platform";
}

TEST_F(HitParticleTest, ASpentMarkGoesBackToThePoolWithinATenthOfASecond) {
    hits->OnHit();
    engine::ParticleSystem* effect = hits->hitParticlePool->pooledComponents[0].get();
    ASSERT_NE(effect, nullptr);
    Frames(3, 0.1);
    EXPECT_EQ(ActiveEffects(), 1) << "still alive at 0.3 s";
    // Ends the effect early by removing its particles. The mark's object stays active until the
    // next check notices that nothing is left, here one frame of 0.1 s later.
    effect->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    Frames(1, 0.1);
    EXPECT_EQ(ActiveEffects(), 0);
    hits->OnHit();
    EXPECT_EQ(hits->hitParticlePool->pooledObjects.size(), 5u) << "taken again without growing";
}

// While disabled, the component misses the broken ring and its mark stays out. Enabling subscribes
// again but doesn't catch up: it takes another broken ring to bring the mark back.
TEST_F(HitParticleTest, MarksStopListeningWhenDisabledAndAMissingTemplateOnlyLogs) {
    hits->OnHit();
    hits->SetEnabled(false);
    BreakRing();
    EXPECT_EQ(ActiveEffects(), 1);
    hits->SetEnabled(true);
    BreakRing();
    EXPECT_EQ(ActiveEffects(), 0);

    GameObject& other = GameObject::Create("Bare");
    // Has neither template nor controllers. The hit and the return together must log one warning
    // and not throw.
    PlayerHitParticle& bare = other.AddComponent<PlayerHitParticle>();
    engine::Debug::Capture capture;
    bare.OnHit();
    bare.ReturnParticlesToPool();
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

// The delay counts from each activation. Three frames of 0.125 s make 0.375, still short of 0.5,
// and the fourth reaches it exactly.
TEST_F(PresentationTest, DelayedDisablerHidesItsObjectAfterEachEnabling) {
    GameObject& object = GameObject::Create("Effect");
    object.SetActive(false);
    // Set while the object is inactive, so the first countdown already uses 0.5.
    object.AddComponent<Kestrune::DelayedObjectDisabler>().delay = 0.5f;
    object.SetActive(true);
    Frames(3);
    EXPECT_TRUE(object.activeSelf());
    Frames(1);
    EXPECT_FALSE(object.activeSelf());
    object.SetActive(true);
    Frames(4);
    EXPECT_FALSE(object.activeSelf()) << "again after the next enabling";
}

}  // namespace
