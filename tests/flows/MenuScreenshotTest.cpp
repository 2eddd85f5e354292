// The menus drawn offscreen and read back: the start menu with its settings gear, the settings column
// with the sound and vibration toggles showing their on and off icons, and the win and game-over
// panels covering the tower with their cards.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/RectTransform.h"
#include "game/RewardHooks.h"
#include "game/UIController.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/SettingsPanel.h"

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
    // (x, y) from the bottom left, as screen points are.
    Color At(int x, int y) const {
        const int row = image_->h - 1 - y;
        const auto* bytes = static_cast<const Uint8*>(image_->pixels) + row * image_->pitch + x * 4;
        return Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f);
    }
    // How many pixels of the screen rectangle pass the test.
    int Count(const engine::Rect& area, const std::function<bool(const Color&)>& test) const {
        int n = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }

private:
    SDL_Surface* image_ = nullptr;
};

bool White(const Color& c) {
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
}
// The blue of an "on" icon's sign.
bool Blue(const Color& c) {
    return c.b > 0.6f && c.b > c.r + 0.3f && c.b > c.g + 0.15f;
}
// The grey of an "off" icon's face.
bool Grey(const Color& c) {
    return c.r > 0.3f && c.r < 0.6f && std::abs(c.r - c.g) < 0.06f && c.b > c.r && c.b - c.r < 0.15f;
}

// The screen rectangle of a UI object.
engine::Rect ScreenRect(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) return engine::Rect();
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform&>(object->transform()).GetWorldCorners(corners);
    return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

class MenuScreenshotTest : public ::testing::Test {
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
        if (hook_ >= 0) engine::Engine::RemoveHook(hook_);
        Clean();
        engine::Application::Reset();
        engine::Screen::Reset();
    }
    static void Clean() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AdsManager::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
        Kestrune::SettingsPanel::ResetStatics();
    }

    // Runs the Game scene in the window for `frames` frames, calls `atFrame` once at frame `when`, and
    // returns the last frame's picture, kept in the build folder under `file`.
    std::unique_ptr<Picture> Shoot(const std::string& file, int frames, int when,
                                   std::function<void()> atFrame) {
        Ringfall::RegisterGameScene();
        if (!engine::SceneManager::LoadSceneNow(Ringfall::kGameScene)) return nullptr;
        const int start = engine::Time::frameCount();
        hook_ = engine::Engine::AddHook(engine::FramePhase::EndFrame, [=, done = false]() mutable {
            if (done || engine::Time::frameCount() - start < when) return;
            done = true;
            if (atFrame) atFrame();
        });
        const std::filesystem::path path = std::filesystem::path(RINGFALL_BINARY_DIR) / file;
        std::filesystem::remove(path);
        engine::WindowOptions options;
        options.frames = frames;
        options.screenshotPath = path.string();
        options.fallBackToHeadless = false;
        if (engine::RunWindowed(options) != engine::WindowExit::Ok) return nullptr;
        auto picture = std::make_unique<Picture>(path.string());
        if (!picture->loaded()) return nullptr;
        return picture;
    }

    int hook_ = -1;
};

TEST_F(MenuScreenshotTest, TheStartMenuShowsTheSettingsGear) {
    if (!engine::SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    const auto picture = Shoot("start-menu.png", 30, 0, nullptr);
    ASSERT_TRUE(picture) << IMG_GetError();
    const engine::Rect gear = ScreenRect("Gear");
    ASSERT_GT(gear.width, 40.0f) << "the gear is a button a thumb can find";
    const int area = static_cast<int>(gear.width * gear.height);
    // White teeth and body around a hole that shows the dark face.
    const int white = picture->Count(gear, White);
    EXPECT_GT(white, area / 6) << white << " white pixels of " << area;
    EXPECT_LT(white, area / 2) << "a gear, not a white box";
    const Color hole = picture->At(static_cast<int>(gear.center().x), static_cast<int>(gear.center().y));
    EXPECT_FALSE(White(hole)) << "the gear's hole shows through";
}

TEST_F(MenuScreenshotTest, TheSettingsColumnShowsTheToggleIcons) {
    if (!engine::SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    // Sound on, vibration off: each toggle shows its own state.
    const auto picture = Shoot("settings-panel.png", 90, 5, [] {
        Kestrune::AudioController::SetVibrationState(false);
        if (auto* panel = engine::GameObject::Find("SettingsCanvas")->GetComponent<Kestrune::SettingsPanel>())
            panel->SettingsButton();
    });
    ASSERT_TRUE(picture) << IMG_GetError();
    const engine::Rect sound = ScreenRect("Sound");
    const engine::Rect vibration = ScreenRect("Vibration");
    ASSERT_GT(sound.width, 40.0f);
    ASSERT_GT(vibration.width, 40.0f);
    EXPECT_GT(vibration.center().y + vibration.height / 2, 0.0f) << "the column is on screen";
    const int area = static_cast<int>(sound.width * sound.height);
    EXPECT_GT(picture->Count(sound, Blue), area / 20) << "the sound toggle shows the blue speaker of 'on'";
    EXPECT_GT(picture->Count(sound, White), area / 4) << "on a white face";
    EXPECT_GT(picture->Count(vibration, Grey), area / 4)
        << "the vibration toggle shows the grey face of 'off'";
    EXPECT_LT(picture->Count(vibration, Blue), area / 50);
}

TEST_F(MenuScreenshotTest, TheEndPanelsCoverTheTowerWithACard) {
    if (!engine::SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    struct Case {
        const char* file;
        const char* card;  // the card's object, under the panel shown
        std::function<void(Kestrune::UIController&)> show;
    };
    const Case cases[] = {
        {"win-panel.png", "WinPanel/Card",
         [](Kestrune::UIController& ui) {
             ui.HideMenu();
             ui.ShowWinPanel();
         }},
        {"game-over-panel.png", "GameOverPanel/DefaultGameOverPanel/Card",
         [](Kestrune::UIController& ui) {
             ui.HideMenu();
             ui.ShowGameOverPanel(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto picture = Shoot(c.file, 60, 5, [&c] {
            if (Kestrune::UIController* ui = Ringfall::FindGameScene().ui.get()) c.show(*ui);
        });
        ASSERT_TRUE(picture) << IMG_GetError();
        engine::GameObject* hud = engine::GameObject::Find("HudCanvas");
        ASSERT_NE(hud, nullptr);
        engine::Transform* card = hud->transform().Find(c.card);
        ASSERT_NE(card, nullptr);
        engine::Canvas::ForceUpdateCanvases();
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(card)->GetWorldCorners(corners);
        // A band across the card's middle, where the pillar and the rings would show through.
        const engine::Rect band = engine::Rect::MinMaxRect(corners[0].x + 30, corners[0].y + 30,
                                                           corners[2].x - 30, corners[0].y + 60);
        const int area = static_cast<int>(band.width * band.height);
        const int dark =
            picture->Count(band, [](const Color& p) { return p.r < 0.2f && p.g < 0.2f && p.b < 0.28f; });
        EXPECT_GT(dark, area * 9 / 10) << dark << " of " << area << " pixels show the card, not the tower";
        TearDown();
        SetUp();
    }
}

}  // namespace
