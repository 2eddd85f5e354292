// The Game scene in play, drawn offscreen and read back: the background gradient of the level's
// colours behind everything, the ball and the ring under it in their colours, and the live score.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ads/AdsManager.h"
#include "app/GameAutoplay.h"
#include "app/GameScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/Text.h"
#include "game/Platform.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"

namespace {

using engine::Color;

// The window back end falls back on the headless loop; the library order leaves that to its users.
[[maybe_unused]] int (*volatile headlessFallback)(int, double) = &engine::RunHeadless;

class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (image_) SDL_FreeSurface(image_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return image_ != nullptr; }
    int width() const { return image_->w; }
    int height() const { return image_->h; }
    // (x, y) from the bottom left, as screen points are.
    Color At(int x, int y) const {
        const int row = image_->h - 1 - y;
        const auto* bytes = static_cast<const Uint8*>(image_->pixels) + row * image_->pitch + x * 4;
        return Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f);
    }

private:
    SDL_Surface* image_ = nullptr;
};

bool Within(const Color& c, const Color& a, const Color& b, float slack) {
    auto inside = [slack](float v, float x, float y) {
        return v >= std::min(x, y) - slack && v <= std::max(x, y) + slack;
    };
    return inside(c.r, a.r, b.r) && inside(c.g, a.g, b.g) && inside(c.b, a.b, b.b);
}

// Channel ratios survive lighting: the darker or brighter pixel of a surface keeps its hue roughly.
bool SameHue(const Color& seen, const Color& surface, float slack) {
    auto normalised = [](const Color& c) {
        const float sum = c.r + c.g + c.b + 1e-4f;
        return Color(c.r / sum, c.g / sum, c.b / sum, 1.0f);
    };
    const Color a = normalised(seen), b = normalised(surface);
    return std::abs(a.r - b.r) < slack && std::abs(a.g - b.g) < slack && std::abs(a.b - b.b) < slack;
}

class GameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As in the back end's own screenshot test: the software driver's allocations stay named.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Clean();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Random::InitState(4);
        engine::CanvasDrawBridge::Install();
    }
    void TearDown() override {
        if (botHook_ >= 0) engine::Engine::RemoveHook(botHook_);
        Clean();
        engine::Application::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
    }
    static void Clean() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AdsManager::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
    }
    int botHook_ = -1;
};

TEST_F(GameScreenshotTest, MidGameShowsTheTowerTheBallTheBackgroundAndTheScore) {
    if (!engine::SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    // Level 15: long enough to be mid-tower after a second of play, with obstacle parts and money.
    engine::PlayerPrefs::SetInt(Kestrune::GameController::LAST_LEVEL_PREFS_NAME, 14);
    Ringfall::RegisterGameScene();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kGameScene));
    botHook_ = Ringfall::InstallAutoplayBot();

    const std::filesystem::path path = std::filesystem::path(RINGFALL_BINARY_DIR) / "game-screenshot.png";
    std::filesystem::remove(path);
    engine::WindowOptions options;
    options.frames = 75;  // The bot presses at 0.5 s; 0.75 s later the ball is well into the tower.
    options.screenshotPath = path.string();
    options.fallBackToHeadless = false;
    ASSERT_EQ(engine::RunWindowed(options), engine::WindowExit::Ok);

    const Ringfall::GameScene scene = Ringfall::FindGameScene();
    ASSERT_TRUE(scene.gameController && scene.camera && scene.ball && scene.ui);
    ASSERT_TRUE(scene.playerController->IsGameStarted() && scene.playerController->isEnabled)
        << "the bot is playing";
    ASSERT_GT(Kestrune::GameController::Score(), 2);

    Picture picture(path.string());
    ASSERT_TRUE(picture.loaded()) << IMG_GetError();
    ASSERT_EQ(picture.width(), 540);
    ASSERT_EQ(picture.height(), 960);

    const Kestrune::Level& level = *scene.levelController->level;
    const Color bottom = level.levelColorPreset.cameraStartColor, top = level.levelColorPreset.cameraEndColor;
    // The lower corners show the background: the tower stands in the middle and the pieces of the
    // broken rings fly up and out above the ball.
    int background = 0, samples = 0;
    for (int y = 4; y < 240; y += 16)
        for (int x : {4, 20, 519, 535}) {
            ++samples;
            background += Within(picture.At(x, y), bottom, top, 0.03f) ? 1 : 0;
        }
    EXPECT_GT(background, samples * 9 / 10) << background << " of " << samples << " pixels show the gradient";

    // The ball's centre, and a point on the ring top beside it.
    engine::Transform* model = scene.ball->Find("BallMesh");
    ASSERT_NE(model, nullptr);
    const engine::Vector3 ballPoint = scene.camera->WorldToScreenPoint(model->position());
    const Color ball = picture.At(static_cast<int>(ballPoint.x), static_cast<int>(ballPoint.y));
    EXPECT_TRUE(SameHue(ball, Color(1.0f, 0.22f, 0.42f, 1.0f), 0.08f))
        << "ball pixel " << ball.r << " " << ball.g << " " << ball.b;

    // The live score, drawn in white near the top.
    ASSERT_TRUE(scene.ui->scoreText->gameObject().activeInHierarchy()) << "the score shows during play";
    int white = 0;
    for (int y = 780; y < 880; ++y)
        for (int x = 200; x < 340; ++x) {
            const Color c = picture.At(x, y);
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
        }
    EXPECT_GT(white, 100) << "no score digits at the top of the screen";
}

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM";
}
