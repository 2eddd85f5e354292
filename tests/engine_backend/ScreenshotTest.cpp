/*
 * Renders through the real window path on SDL's offscreen driver and judges the run by its exit
 * code and the PNG it leaves. One test loads the image back and looks for more than one colour;
 * the other names a driver SDL does not have and checks both the headless fallback and the failure
 * reported for a screenshot. The driver is picked through the SDL_VIDEODRIVER variable, which has
 * to be set before SDL starts its video.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/DemoScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mesa's software driver is unloaded before the leak check, which then cannot name the
        // allocations it keeps for the process; held here, they are named and suppressed below.
        for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            // RTLD_NODELETE keeps the library mapped even after its last close. The result is not
            // checked: where the driver is absent, dlopen returns null and the test goes on.
            dlopen(driver, RTLD_NOW | RTLD_NODELETE);
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Engine::Reset();
        Application::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        Application::Reset();
        Screen::Reset();
        Input::Reset();
    }
};

TEST_F(ScreenshotTest, DemoSceneIsNotBlank) {
    if (!SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    Ringfall::RegisterDemoScene();
    ASSERT_TRUE(SceneManager::LoadSceneNow(Ringfall::kDemoScene));

    const std::filesystem::path path = std::filesystem::path(RINGFALL_BINARY_DIR) / "demo-screenshot.png";
    // An image left by an earlier run would satisfy the exists check below. Removing a path that
    // is not there is no error.
    std::filesystem::remove(path);
    WindowOptions options;
    options.frames = 5;
    options.screenshotPath = path.string();
    // With the fallback on, a window that failed to open could still end in Ok, as the next test
    // shows.
    options.fallBackToHeadless = false;
    ASSERT_EQ(RunWindowed(options), WindowExit::Ok);
    ASSERT_TRUE(std::filesystem::exists(path));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Brings the image to 32 bits a pixel whatever the PNG holds, so each pixel reads as one
    // Uint32. The result is a new surface, so the loaded one can be freed at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    std::set<Uint32> colours;
    SDL_LockSurface(image);
    for (int y = 0; y < image->h; y += 4) {
        // Rows lie pitch bytes apart, which may be more than width * 4, so the step is taken in
        // bytes before the cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; x += 4) colours.insert(row[x]);
    }
    SDL_UnlockSurface(image);
    SDL_FreeSurface(image);
    EXPECT_GT(colours.size(), 1u) << "the screenshot is one flat colour";
}

TEST_F(ScreenshotTest, WithoutAVideoDriverItFallsBackToHeadless) {
    // SDL's video cannot start under this name. The fallback option is left at its default, which
    // the first run relies on.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    WindowOptions options;
    options.frames = 3;
    EXPECT_EQ(RunWindowed(options), WindowExit::Ok) << "headless fallback runs the frames";
    options.screenshotPath = "/nonexistent/never.png";
    EXPECT_EQ(RunWindowed(options), WindowExit::ScreenshotFailed);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
    // The environment outlives the test, and a later suite in this process would inherit the bad
    // name.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace

// Allocations the GL driver keeps for the life of the process are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its unmangled name, hence the C linkage. Each line is one
    // pattern, matched against the modules and functions in a leak's allocation stack.
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM";
}
