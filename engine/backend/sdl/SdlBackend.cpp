/*
 * Runs the game in an SDL window with an OpenGL context. RunWindowed calls Open, which brings up
 * video, window, context and renderer in that order, and then Run, whose loop polls events, steps
 * the engine and swaps buffers. Drawing happens inside Engine::Step, through a hook that Run adds
 * for its own duration. The window state sits in Impl, whose Close also cleans up after an Open
 * that failed half way. Pointer positions travel as drawable pixels from the bottom left, and
 * FeedTouch flips them for the device's touch listener.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/webkit/WebKitWebViews.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// One slot for the whole program, made on first use, so SetAudioStarter works before a backend
// exists. It stays empty until then, which is why Open tests it before calling.
SdlBackend::AudioStarter& AudioStarterSlot() {
    static SdlBackend::AudioStarter starter;
    return starter;
}

// Image decoder that Open hands to Texture2D. The outputs are written only once both the load and
// the conversion have worked, so a false return leaves them as they were. ABGR8888 is a packed
// format: on a little-endian machine its bytes lie in memory as R, G, B, A, which lets whole rows
// be copied into Color32.
bool DecodeWithSdlImage(const std::string& path, int& width, int& height, std::vector<Color32>& pixels) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height);
    SDL_LockSurface(rgba);
    // Files are stored top row first; textures bottom row first.
    for (int y = 0; y < height; ++y) {
        // The pitch can be larger than width * 4 because of row padding, so each row is found by
        // pitch and copied alone. With a height of 4, source row 0 lands in texture row 3 and
        // source row 3 in texture row 0.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - y) * width], row,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// Returns false for keys the engine does not take and leaves out untouched, so callers may read it
// only after a true result. The phone's back key counts as Escape, and both Enter keys count as
// Return.
bool MapKey(SDL_Keycode key, KeyCode& out) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = KeyCode::Escape;
            return true;
        case SDLK_SPACE:
            out = KeyCode::Space;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = KeyCode::Return;
            return true;
        case SDLK_BACKSPACE:
            out = KeyCode::Backspace;
            return true;
        case SDLK_TAB:
            out = KeyCode::Tab;
            return true;
        case SDLK_DELETE:
            out = KeyCode::Delete;
            return true;
        case SDLK_LEFT:
            out = KeyCode::LeftArrow;
            return true;
        case SDLK_RIGHT:
            out = KeyCode::RightArrow;
            return true;
        case SDLK_UP:
            out = KeyCode::UpArrow;
            return true;
        case SDLK_DOWN:
            out = KeyCode::DownArrow;
            return true;
        case SDLK_HOME:
            out = KeyCode::Home;
            return true;
        case SDLK_END:
            out = KeyCode::End;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Owns the SDL objects as raw handles, so Close has to release them in the right order. Null
// handles, a zero drawHook and a false sdlStarted mean the step has not happened or is already
// undone.
struct SdlBackend::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    bool sdlStarted = false;
    bool minimised = false;
    // Means something only while fingerDown is true; no id value is set aside for "no finger".
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    int drawableWidth = 0, drawableHeight = 0;
    Engine::HookToken drawHook = 0;

    // Passes a new drawable size on to Screen. A size of zero is ignored, so the last good size
    // stays in use for drawing and pointer scaling. The density is read again only when the size
    // changes.
    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (w > 0 && h > 0 && (w != drawableWidth || h != drawableHeight)) {
            drawableWidth = w;
            drawableHeight = h;
            Screen::SetSize(w, h);
            // The density the display reports, when it reports one (an offscreen driver does not).
            float diagonal = 0, horizontal = 0, vertical = 0;
            const int display = SDL_GetWindowDisplayIndex(window);
            if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && vertical > 0)
                Screen::SetDpi(vertical);
        }
    }

    // The device's touch listener (the web pages' touch routing) sees the pointer as a phone's
    // finger: drawable pixels with the origin at the top left.
    static void FeedTouch(int action, const Vector2& bottomLeftPixels, int drawableHeight) {
        // Only the desktop services take fed touches; with another implementation installed this
        // does nothing.
        auto* desktop = dynamic_cast<DesktopDeviceServices*>(&DeviceServices::Get());
        if (!desktop) return;
        MotionEvent event;
        event.action = action;
        event.x = bottomLeftPixels.x;
        // Undoes the flip made by the callers: with a drawable height of 1920, a y of 1520 from
        // the bottom becomes 400 from the top.
        event.y = static_cast<float>(drawableHeight) - bottomLeftPixels.y;
        desktop->FeedTouch(event);
    }

    // Window points to drawable pixels, origin bottom-left.
    Vector2 ToPixels(int x, int y) const {
        // On a high-density display the drawable has more pixels than the window has points. A
        // 540x960 window with a 1080x1920 drawable scales by 2, so the point (100, 200) becomes
        // (200, 1520). The divisors are kept at 1 or more against a window size of zero.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = static_cast<float>(drawableWidth) / std::max(ww, 1);
        const float sy = static_cast<float>(drawableHeight) / std::max(wh, 1);
        return {x * sx, drawableHeight - y * sy};
    }

    // Empties the SDL queue once a frame, before the engine steps, so the step sees all input that
    // has arrived by then.
    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            Application::NotifyFocus(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            Application::NotifyFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                            minimised = true;
                            Application::NotifyPause(true);
                            // A phone's activity pauses and stops when the player leaves it.
                            DeviceBridge::Get().DispatchActivityEvent(ActivityEvent::Paused);
                            DeviceBridge::Get().DispatchActivityEvent(ActivityEvent::Stopped);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                            // SDL also sends these events when a window that was never minimised
                            // is maximised or restored. The flag makes the resume calls pair up
                            // with an earlier pause.
                            if (minimised) {
                                minimised = false;
                                Application::NotifyPause(false);
                                DeviceBridge::Get().DispatchActivityEvent(ActivityEvent::Started);
                                DeviceBridge::Get().DispatchActivityEvent(ActivityEvent::Resumed);
                            }
                            break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_RESIZED:
                            UpdateSize();
                            break;
                        case SDL_WINDOWEVENT_CLOSE:
                            Application::Quit();
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    Application::NotifyPause(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    Application::NotifyPause(false);
                    break;
                case SDL_MOUSEMOTION:
                    // SDL makes up mouse events from touches; they are skipped because the finger
                    // events below already cover them, and each touch would otherwise count twice.
                    if (e.motion.which != SDL_TOUCH_MOUSEID) {
                        const Vector2 at = ToPixels(e.motion.x, e.motion.y);
                        Input::SetPointerPosition(at);
                        // A finger has no hover, so the touch listener hears of moves only while
                        // the left button is held. Input gets the position either way.
                        if (e.motion.state & SDL_BUTTON_LMASK) FeedTouch(MotionEvent::kMove, at, drawableHeight);
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    const Vector2 at = ToPixels(e.button.x, e.button.y);
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        Input::SetPointer(at, down);
                        FeedTouch(down ? MotionEvent::kDown : MotionEvent::kUp, at, drawableHeight);
                    } else {
                        Input::SetPointerPosition(at);
                        // The right button is number 1; the middle button and any further ones all
                        // share number 2. Neither reaches the touch listener.
                        Input::SetMouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down);
                    }
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    // The first finger down is the pointer until it lifts.
                    if (e.type == SDL_FINGERDOWN && !fingerDown) {
                        fingerDown = true;
                        finger = e.tfinger.fingerId;
                    } else if (!fingerDown || e.tfinger.fingerId != finger) {
                        // Events of other fingers are dropped, and so are moves and lifts that
                        // arrive while no finger is tracked. A second finger that was already down
                        // does not take over when the first one lifts.
                        break;
                    }
                    // Finger positions are fractions of the window from the top left. With a
                    // drawable height of 1920, a y of 0.25 becomes 0.75 * 1920 = 1440 from the
                    // bottom.
                    const Vector2 at(e.tfinger.x * drawableWidth, (1.0f - e.tfinger.y) * drawableHeight);
                    if (e.type == SDL_FINGERMOTION) {
                        Input::SetPointerPosition(at);
                        FeedTouch(MotionEvent::kMove, at, drawableHeight);
                    } else {
                        const bool down = e.type == SDL_FINGERDOWN;
                        Input::SetPointer(at, down);
                        FeedTouch(down ? MotionEvent::kDown : MotionEvent::kUp, at, drawableHeight);
                        if (!down) fingerDown = false;
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    KeyCode key;
                    // Repeats are skipped so that a held key gives one press. MapKey must run
                    // before key is read, since key has no value when it returns false.
                    if (!e.key.repeat && MapKey(e.key.keysym.sym, key))
                        Input::SetKey(key, e.type == SDL_KEYDOWN);
                    break;
                }
                case SDL_TEXTINPUT:
                    Input::AppendText(e.text.text);
                    break;
                default:
                    break;
            }
        }
    }

    // Undoes whatever part of Open was reached; each step checks its own handle and clears it, so
    // a second call finds nothing to do. Open calls it on its failure paths and the destructor
    // calls it again. The draw hook goes before the renderer, because the hook calls into it.
    void Close() {
        WebKitWebViews::Uninstall();
        if (drawHook) Engine::RemoveHook(drawHook);
        drawHook = 0;
        if (context) {
            renderer.reset();  // its GL objects go while the context is current
            SDL_GL_DeleteContext(context);
            context = nullptr;
        }
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        // Gives back only the subsystems that Open asked for, so audio or other SDL users keep
        // theirs.
        if (sdlStarted) {
            IMG_Quit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            sdlStarted = false;
        }
    }
};

SdlBackend::SdlBackend(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

SdlBackend::~SdlBackend() {
    impl_->Close();
}

void SdlBackend::SetAudioStarter(AudioStarter starter) {
    AudioStarterSlot() = std::move(starter);
}

// The context alone is not enough: the renderer is made last, and both Run and SaveScreenshot go
// through it.
bool SdlBackend::isOpen() const {
    return impl_->window && impl_->context && impl_->renderer;
}

// From the moment sdlStarted is set, each failure goes through Close, so a false return leaves no
// window or context behind.
bool SdlBackend::Open() {
    Impl& s = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError("No window: SDL video did not start (", SDL_GetError(), ")");
        return false;
    }
    s.sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int width = std::max(1, s.options.width), height = std::max(1, s.options.height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    s.window = SDL_CreateWindow(s.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
    if (!s.window) {
        Debug::LogError("No window: ", SDL_GetError());
        s.Close();
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        Debug::LogError("No OpenGL 3.3 core context: ", SDL_GetError());
        s.Close();
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    // Normal runs wait for the display's refresh. Screenshot runs do not, since their frame step
    // is fixed and waiting would only make them slower.
    SDL_GL_SetSwapInterval(s.options.screenshotPath.empty() ? 1 : 0);
    // The driver may hand out another version than the one asked for, so the real one is checked.
    // epoxy packs it as major * 10 + minor: 3.3 is 33, and 21 is printed as 2.1.
    if (epoxy_gl_version() < 33) {
        Debug::LogError("No window: OpenGL ", epoxy_gl_version() / 10, ".", epoxy_gl_version() % 10,
                        " is older than 3.3");
        s.Close();
        return false;
    }
    s.renderer = std::make_unique<GlRenderer>();
    if (!s.renderer->Initialise()) {
        s.Close();
        return false;
    }
    Texture2D::SetDecoder(DecodeWithSdlImage);
    // Must come before the first frame: until this call the drawable size is 0x0, and the log line
    // below prints it.
    s.UpdateSize();
    Debug::Log("Window ", s.drawableWidth, "x", s.drawableHeight, ", ",
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (AudioStarterSlot()) AudioStarterSlot()();
    // Real pages where a display server can run the browser engine, the framed panel elsewhere.
    WebKitWebViews::Install();
    return true;
}

int SdlBackend::Run() {
    Impl& s = *impl_;
    if (!isOpen()) return WindowExit::NoWindow;
    RenderRegistry::Install();
    // The hook captures s by reference and uses its renderer, so it must not outlive this backend.
    // Run removes it at the end, and Close removes it if it is still set.
    s.drawHook = Engine::AddHook(
        FramePhase::Render, [&s] { s.renderer->DrawFrame(s.drawableWidth, s.drawableHeight); },
        RenderRegistry::kBackendDrawOrder);

    const bool screenshot = !s.options.screenshotPath.empty();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int exitCode = WindowExit::Ok;
    for (long frame = 0;
         (s.options.frames < 0 || frame < s.options.frames) && !Application::isQuitRequested(); ++frame) {
        Input::BeginFrame();
        s.PollEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        // The time from the previous frame's poll to this one, so drawing, swapping and sleeping
        // of the last frame are all included. For the first frame it is the time since just before
        // the loop.
        const double real = static_cast<double>(now - last) / frequency;
        last = now;
        Engine::Step(screenshot ? 1.0 / 60.0 : real);
        // With frames = 3 this is true at frame 2. The picture is taken before the swap, while the
        // back buffer still holds what was just drawn. With a negative count it stays false.
        const bool lastFrame = s.options.frames >= 0 && frame + 1 == s.options.frames;
        if (screenshot && lastFrame && !SaveScreenshot(s.options.screenshotPath))
            exitCode = WindowExit::ScreenshotFailed;
        SDL_GL_SwapWindow(s.window);
        // Unthrottled frames would queue up in the driver without bound: finish each one.
        if (screenshot) glFinish();
        const int target = Application::targetFrameRate();
        if (!screenshot && target > 0) {
            // Measured from just after the poll. At a target of 60, a frame that took 5 ms leaves
            // about 11.67 ms, and SDL_Delay gets 11 because the cast drops the fraction. Rests of
            // 1 ms or less are not slept.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double wait = 1.0 / target - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    if (screenshot && s.options.frames < 0 && !SaveScreenshot(s.options.screenshotPath)) {
        exitCode = WindowExit::ScreenshotFailed;
    }
    Engine::RemoveHook(s.drawHook);
    s.drawHook = 0;
    return exitCode;
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    Impl& s = *impl_;
    if (!isOpen()) return false;
    const int w = s.drawableWidth, h = s.drawableHeight;
    // ReadPixels gives the top row first, the order an SDL surface expects, so no flip is needed
    // here.
    std::vector<std::uint8_t> pixels = s.renderer->ReadPixels(w, h);
    // Opaque in the file, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // The surface only borrows the pixel vector, so the vector must live until SDL_FreeSurface,
    // which does not free it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Debug::LogError("Screenshot '", path, "': ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::LogError("Screenshot '", path, "' could not be written: ", IMG_GetError());
    SDL_FreeSurface(surface);
    if (ok) Debug::Log("Screenshot written to ", path, " (", w, "x", h, ")");
    return ok;
}

bool SdlBackend::CanCreateContext() {
    // The probe must not print errors as if something had failed.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    bool ok = false;
    if (SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            // SDL_GL_CreateContext makes the new context current, which epoxy needs in order to
            // ask for its version. The check is the same one Open makes.
            ok = epoxy_gl_version() >= 33;
            SDL_GL_DeleteContext(context);
        }
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    return ok;
}

// A failed Open leads either to NoWindow or to the same number of frames without a window. A
// headless run that was asked for a screenshot still ends in ScreenshotFailed, so a script can
// tell that the file is missing.
int RunWindowed(const WindowOptions& options) {
    SdlBackend backend(options);
    if (backend.Open()) return backend.Run();
    if (!options.fallBackToHeadless) return WindowExit::NoWindow;
    Debug::LogWarning("Running headless instead of in a window");
    RunHeadless(options.frames);
    if (!options.screenshotPath.empty()) {
        Debug::LogError("Screenshot '", options.screenshotPath, "' not written: there is no GL context");
        return WindowExit::ScreenshotFailed;
    }
    return WindowExit::Ok;
}

}  // namespace engine
