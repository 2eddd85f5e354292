#pragma once
// Pointer and key state for the current frame. A back end feeds it (BeginFrame, then SetPointer / SetKey /
// AppendText while it reads its events); game and UI code read it. Pixels, origin at the bottom left.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class KeyCode {
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
};

class Input {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kKeys = static_cast<int>(KeyCode::End) + 1;

    static Vector3 mousePosition();
    // Button 0 is the primary button (and the first finger).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // One while the primary pointer is held, else zero: a single-finger device.
    static int touchCount();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& textThisFrame();

    // Back ends: clears this frame's edges and typed text; call once before reading the frame's events.
    static void BeginFrame();
    // The primary pointer (mouse button 0 or the first finger) at `pixels`, held or not.
    static void SetPointer(Vector2 pixels, bool down);
    static void SetPointerPosition(Vector2 pixels);
    static void SetMouseButton(int button, bool down);
    static void SetKey(KeyCode key, bool down);
    static void AppendText(const std::string& text);
    // Everything released, edges cleared: for tests and back-end start-up.
    static void Reset();
};

}  // namespace engine
