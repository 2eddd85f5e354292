#pragma once
// The window back end: an SDL2 window with an OpenGL 3.3 core context, input turned into
// engine::Input, window events into Application and Screen, and the frame loop
// (poll, Engine::Step, draw in the render phase, swap, sleep to the target frame rate).
// When no window or context can be made it says so and runs headless instead.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool resizable = true;
    std::string title = "Ringfall";
    // Frames to run; negative runs until the program quits.
    int frames = -1;
    // When set, the last frame is written here as a PNG and the frame step is a fixed 1/60 s.
    std::string screenshotPath;
    // Runs the same frames headless when the window cannot be made (a screenshot then fails).
    bool fallBackToHeadless = true;
};

// Exit codes of RunWindowed.
struct WindowExit {
    static constexpr int Ok = 0;
    static constexpr int ScreenshotFailed = 3;
    static constexpr int NoWindow = 4;  // no window and no fallback asked for
};

class SdlBackend {
public:
    explicit SdlBackend(WindowOptions options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Makes the window and the context; false (with the reason logged) when either fails.
    bool Open();
    bool isOpen() const;
    // Runs the loop over the loaded scene; returns an exit code.
    int Run();
    // Writes what the back buffer holds now as a PNG.
    bool SaveScreenshot(const std::string& path);

    // The audio output plugs in here when it exists: it is called once the window is open, with
    // SDL initialised, and may open the SDL audio device.
    using AudioStarter = std::function<void()>;
    static void SetAudioStarter(AudioStarter starter);

    // Whether a window with a GL 3.3 core context can be made right now (opens and closes one).
    static bool CanCreateContext();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens a window, runs the loaded scene and returns the exit code; falls back to headless with a
// message when there is no display or GL context.
int RunWindowed(const WindowOptions& options);

}  // namespace engine
