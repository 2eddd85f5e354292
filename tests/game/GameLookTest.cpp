// How the Game scene draws and sounds: shared materials tinted by property blocks, particle effects,
// the hopping ball's hit marks, the camera and background from the level's preset, the live score
// and the combo bar, and the scene's own sound sources.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/BallBounce.h"
#include "game/LevelController.h"
#include "game/MaterialRegistry.h"
#include "game/ParticlePlayer.h"
#include "game/Platform.h"
#include "game/PlayerHitParticle.h"

namespace game_test {
namespace {

using engine::Color;

class GameLookTest : public GameFixture {
protected:
    // Counts the marks in use. Pool entries can be null, so each is tested before it is asked for
    // its state.
    static int ActiveMarks(const Kestrune::PlayerHitParticle& hits) {
        int active = 0;
        for (const auto& mark : hits.hitParticlePool->pooledObjects)
            active += mark && mark->activeSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(GameLookTest, NormalPartsShareOneMaterialTintedPerPlatformAndObstaclesShowTheirOwn) {
    // Built by hand because the ring data must change between MakeDatabase and BuildGameScene,
    // which Build does in one go.
    database = MakeDatabase({"..#."});
    // A ring with both kinds of part.
    database->levels[0].levelPlatformsData[2].data = {1, 0, 0, 0, 1, 0, 0, 0};
    scene = Ringfall::BuildGameScene({database, StillTuning()});
    Frames(1);
    const auto shared = Kestrune::MaterialRegistry::Find(Ringfall::DefaultPlatformMaterial());
    const auto obstacle = Kestrune::MaterialRegistry::Find(Ringfall::ObstaclePlatformMaterial());
    ASSERT_TRUE(shared && obstacle);
    ASSERT_EQ(tower().PlatformsQueueCount(), 4);
    const int colorId = engine::Shader::PropertyToID(Kestrune::PlatformLook::kColorProperty);
    for (const auto& platformRef : tower().platformsQueue) {
        const Kestrune::Platform& platform = *platformRef;
        for (int k = 0; k < platform.PartsCount(); ++k) {
            SCOPED_TRACE("platform " + std::to_string(platform.platformIndex) + " part " + std::to_string(k));
            engine::MeshRenderer* renderer = platform.look.renderer(k);
            ASSERT_NE(renderer, nullptr);
            ASSERT_NE(renderer->mesh(), nullptr);
            // Checked for both kinds of part: a renderer with its own copy of the material would
            // no longer share it with the other rings.
            EXPECT_FALSE(renderer->hasInstancedMaterial()) << "no material copies";
            const bool isObstacle = platform.platformParts[static_cast<std::size_t>(k)]->gameObject().CompareTag(
                Kestrune::Platform::kObstacleTag);
            if (isObstacle) {
                EXPECT_EQ(renderer->sharedMaterial(), obstacle);
                // An obstacle part must carry no block, since a block's colour would hide the
                // material's own.
                EXPECT_FALSE(renderer->HasPropertyBlock());
                EXPECT_EQ(renderer->EffectiveColor(), obstacle->color());
            } else {
                EXPECT_EQ(renderer->sharedMaterial(), shared);
                // The tint lives in the renderer's property block, so rings with different colours
                // can still point to the same material.
                EXPECT_EQ(renderer->propertyBlock().GetColor(colorId), platform.platformColor());
                EXPECT_EQ(renderer->EffectiveColor(), platform.platformColor());
            }
        }
    }
    EXPECT_EQ(shared->color(), Color::white) << "the tint never reaches the shared material";

    // Reused for an obstacle part, a tinted part drops its block.
    Kestrune::Platform& top = *tower().platformsQueue[0];
    // Initialises a live ring a second time, as reuse does, now with eight obstacle parts. Green
    // is passed as the platform colour, so a block left over from the normal parts would be a
    // visible mistake.
    top.Init(3, {1, 1, 1, 1, 1, 1, 1, 1}, Color::green, 0.5f, 1.0f, Ringfall::DefaultPlatformMaterial(),
             Ringfall::ObstaclePlatformMaterial());
    EXPECT_FALSE(top.look.renderer(0)->HasPropertyBlock());
    EXPECT_EQ(top.look.renderer(0)->sharedMaterial(), obstacle);
}

TEST_F(GameLookTest, EffectsPlayTheirParticlesAndABurstStartsAgain) {
    Build({"...."});
    engine::GameObject* win = game().winParticle.get();
    ASSERT_NE(win, nullptr);
    auto* particles = win->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The effect has to stay silent after the scene is built, until something plays it.
    EXPECT_FALSE(particles->isPlaying());
    Kestrune::ParticlePlayer::Play(win);
    Frames(3);
    EXPECT_GT(particles->particleCount(), 0);
    // Taken three frames into the first run, as the measure for the replay below.
    const int burst = particles->particleCount();
    Frames(30);
    Kestrune::ParticlePlayer::Play(win);
    Frames(1);
    // The replay is one frame old here. Particles carried over from the first run would add to the
    // new burst and exceed the count; the 2 is slack.
    EXPECT_LE(particles->particleCount(), burst + 2) << "a replayed burst starts from its beginning";
    EXPECT_GT(particles->particleCount(), 0);
    Kestrune::ParticlePlayer::Stop(win);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(Kestrune::ParticlePlayer::IsPlaying(win));

    // The ball's trail plays while the ball rests and the combo effect only with a full bar.
    auto* trail = player().playerTrailParticleSystem->GetComponent<engine::ParticleSystem>();
    auto* combo = player().comboParticleSystem->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(trail && combo);
    EXPECT_TRUE(trail->isEmitting());
    EXPECT_FALSE(combo->isEmitting());
    // The combo effect has to react within this call, as no frame is stepped before the check.
    Kestrune::PlayerController::SetUserProps(true);
    EXPECT_TRUE(combo->isEmitting());
}

TEST_F(GameLookTest, TheRestingBallHopsAndLeavesAMarkAtEachTouchDown) {
    Build({"....."});
    auto* bounce = player().GetComponent<Kestrune::BallBounce>();
    ASSERT_NE(bounce, nullptr);
    Kestrune::PlayerHitParticle& hits = *scene.hitParticle;
    int touchdowns = 0;
    // The lambda counts into a local by reference, so frames that can raise this event must run
    // while the test body is alive.
    bounce->onTouchdown.Add([&] { ++touchdowns; });
    const float restY = 0.0f;  // The model's place in the ball template.
    // Twelve frames are 0.24 seconds, which puts a whole hop at about 24 frames; the 60-frame
    // limits below leave ample room for one touchdown.
    Frames(12);  // Half a hop: the model is up, the ball itself stays.
    EXPECT_TRUE(bounce->isBouncing());
    EXPECT_GT(bounce->model->localPosition().y, restY + 0.4f);
    ASSERT_TRUE(Until([&] { return touchdowns == 1; }, 60));
    EXPECT_EQ(ActiveMarks(hits), 1);
    ASSERT_TRUE(Until([&] { return touchdowns == 2; }, 60));
    EXPECT_EQ(ActiveMarks(hits), 1) << "the first mark was spent and went back to its pool";
    // One hit sound for each touchdown, so two by now.
    EXPECT_EQ(CountSounds(clip::PlayerHit), 2);
    // The ring the ball rests on; active marks must be its children, or they would stay put while
    // the ring rotates.
    Kestrune::Platform* under = tower().NextPlatform();
    for (const auto& mark : hits.hitParticlePool->pooledObjects)
        if (mark->activeSelf()) {
            EXPECT_EQ(mark->transform().parent(), &under->transform()) << "the mark turns with its ring";
        }

    // Held, the ball falls without hopping; the broken ring takes the marks back.
    player().MouseDown();
    Frames(1);
    EXPECT_FALSE(bounce->isBouncing());
    // Pressing in mid-hop must put the model back at its rest height, or the ball would fall with
    // the hop's offset still added.
    EXPECT_FLOAT_EQ(bounce->model->localPosition().y, restY);
    // Five rings become four when the first one breaks. Its marks are parented to it, so they have
    // to be released to the pool at that point.
    ASSERT_TRUE(Until([&] { return tower().PlatformsQueueCount() == 4; }, 20));
    EXPECT_EQ(ActiveMarks(hits), 0);
    const int before = touchdowns;
    // Forty frames are longer than one hop of about 24, so a hop still running would have raised
    // at least one more touchdown.
    Frames(40);
    player().MouseUp();
    EXPECT_EQ(touchdowns, before) << "no marks while the finger is down";
}

TEST_F(GameLookTest, TheCameraAndBackgroundTakeTheLevelsColoursAndTheTuningsProjection) {
    // StillTuning returns a pointer to const data, so the test makes its own tuning to set the
    // projection and repeats the zero rotation speed.
    auto tuning = std::make_shared<Kestrune::ProjectData>();
    tuning->platformsRotationSpeed = 0.0f;
    tuning->isOrthographicCamera = true;
    Build({"...."}, tuning);
    // MakeDatabase sets only the ring colours of its preset, so the camera colours are compared
    // with the loaded preset and not with fixed values.
    const Kestrune::LevelColorPreset& preset = tower().level->levelColorPreset;
    ASSERT_NE(scene.camera.get(), nullptr);
    EXPECT_EQ(engine::Camera::main(), scene.camera.get());
    EXPECT_EQ(scene.camera->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(scene.camera->backgroundColor(), preset.cameraStartColor);
    EXPECT_TRUE(scene.camera->orthographic());
    const auto& texture = scene.background->backgroundTexture;
    ASSERT_NE(texture, nullptr);
    // Compares red, green and blue to within 0.01, which leaves room for rounding in the texture's
    // pixels; alpha is ignored.
    auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    // The gradient runs along the second coordinate: row 0 holds the start colour and row 8 the
    // end colour.
    EXPECT_TRUE(near(texture->GetPixel(0, 0), preset.cameraStartColor));
    EXPECT_TRUE(near(texture->GetPixel(0, 8), preset.cameraEndColor));
    EXPECT_EQ(scene.background->backgroundQuad->EffectiveMaterial().mainTexture(), texture);
}

TEST_F(GameLookTest, TheLiveScoreShowsWhilePlayingAndTheComboBarFollowsTheBall) {
    // Thirty normal rings give the held ball enough to fill the combo and still leave rings to
    // rest on while it drains. The single obstacle at the foot ends the game.
    Build({std::string(30, '.') + "#"});
    engine::GameObject& score = scene.ui->scoreText->gameObject();
    EXPECT_FALSE(score.activeSelf()) << "not in the menu";
    player().MouseDown();
    Frames(1);
    EXPECT_TRUE(score.activeSelf());
    ASSERT_TRUE(Until([&] { return player().isComboReached; }));
    auto* fill = player().comboFillbarImage.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(player().comboObject->activeInHierarchy()) << "the bar is the HUD's";
    EXPECT_EQ(fill->color(), Color::red);
    // The bar must mirror the player's own combo value, whatever it is at this frame.
    EXPECT_NEAR(fill->fillAmount(), player().comboFillAmount(), 1e-6f);
    player().MouseUp();
    // Released, the combo runs out within 400 frames, 8 seconds, and the bar must end at exactly
    // empty, not at a leftover fraction.
    ASSERT_TRUE(Until([&] { return !player().isComboEnabled; }, 400));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_TRUE(score.activeSelf());
    EXPECT_EQ(scene.ui->scoreText->text(), std::to_string(Kestrune::GameController::Score()));

    // Down to the obstacle ring at the foot: the game is over and the score gives way to the panel.
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }));
    // The HUD gets one more frame after the player is disabled to take the score away.
    Frames(1);
    EXPECT_FALSE(score.activeSelf());
}

TEST_F(GameLookTest, TheSceneSoundsPlayThroughTheAudioServiceAndItsPoolOnly) {
    Build({"..."});
    // Pressed one frame after the build, before the resting ball can land from a hop, so no hit
    // sound gets into the list.
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }));
    std::vector<std::string> played;
    for (const auto& sound : Sounds()) played.push_back(sound.clip);
    // Three rings give three breaks and then the win clip. The whole list is compared, so an extra
    // sound or a different order fails too.
    const std::vector<std::string> expected = {clip::PlatformDestruct, clip::PlatformDestruct,
                                               clip::PlatformDestruct, clip::GameWin};
    EXPECT_EQ(played, expected);
    // No sources of the scene's own: every source is the service's.
    for (const auto& object : engine::World::Get().objects()) {
        // The world's list can hold null entries, so the object is tested before its components.
        if (!object || !object->GetComponent<engine::AudioSource>()) continue;
        EXPECT_EQ(object.get(), audioService.TargetObject())
            << object->name() << " holds a source of its own";
    }
}

TEST_F(GameLookTest, WithoutTheStartUpTheSceneStartsTheAudioServiceOnTheShippedSettings) {
    // Drops the fixture's service as the current instance. It must happen before Build, or the
    // scene would find that service and start none.
    Kestrune::AudioController::ResetStatics();
    Build({"..."});
    Kestrune::AudioController* service = Kestrune::AudioController::Instance();
    ASSERT_NE(service, nullptr) << "the scene started the audio service";
    EXPECT_NE(service, &audioService);
    // The fixture loaded the same settings from audio_settings.json, so equal clip names show that
    // the scene's service uses the shipped ones.
    EXPECT_EQ(Kestrune::AudioController::Sounds().gameWinAudioClip, audioSettings->sounds.gameWinAudioClip);
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }));
    EXPECT_EQ(CountSounds(clip::GameWin), 1);

    // A scene built again keeps the service it found.
    engine::SceneManager::LoadSceneNow(Ringfall::kGameScene);
    // Comparing the pointer shows that the reload neither replaced the service nor cleared it.
    EXPECT_EQ(Kestrune::AudioController::Instance(), service);
}

}  // namespace
}  // namespace game_test
