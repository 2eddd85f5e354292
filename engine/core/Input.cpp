/*
 * Keeps one process-wide record of pointer, button, key and text state. The setters pass presses
 * and releases through Apply, which turns level changes into edges; the getters only read. Held
 * state lasts across frames, while edges and text last until the next BeginFrame. Button and key
 * numbers out of range read as false and are ignored when set.
 */
#include "engine/core/Input.h"

#include <array>

namespace engine {
namespace {

struct ButtonState {
    bool held = false;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
};

struct State {
    Vector2 pointer;
    std::array<ButtonState, Input::kMouseButtons> buttons{};
    std::array<ButtonState, Input::kKeys> keys{};
    std::string text;
};

State& S() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static State state;
    return state;
}

void Apply(ButtonState& state, bool down) {
    // A press and a release in the same frame leave both edges set, so neither is lost.
    if (down && !state.held) state.down = true;
    // Only a change of level makes an edge, so repeated down events for a held key do not count as
    // new presses.
    if (!down && state.held) state.up = true;
    state.held = down;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
bool ValidKey(KeyCode key) {
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < Input::kKeys;
}

}  // namespace

Vector3 Input::mousePosition() {
    return Vector3(S().pointer.x, S().pointer.y, 0.0f);
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().buttons[button].held;
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().buttons[button].down;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().buttons[button].up;
}
int Input::touchCount() {
    // Follows the held level: a tap pressed and released within one frame gives 0 here, though
    // both edges of button 0 are set.
    return S().buttons[0].held ? 1 : 0;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].up;
}
const std::string& Input::textThisFrame() {
    return S().text;
}

void Input::BeginFrame() {
    State& s = S();
    // The held flag stays, so a key kept down still reads true from GetKey in later frames.
    for (auto& b : s.buttons) b.down = b.up = false;
    for (auto& k : s.keys) k.down = k.up = false;
    s.text.clear();
}

void Input::SetPointer(Vector2 pixels, bool down) {
    S().pointer = pixels;
    Apply(S().buttons[0], down);
}

void Input::SetPointerPosition(Vector2 pixels) {
    S().pointer = pixels;
}

void Input::SetMouseButton(int button, bool down) {
    if (ValidButton(button)) Apply(S().buttons[button], down);
}

void Input::SetKey(KeyCode key, bool down) {
    if (ValidKey(key)) Apply(S().keys[static_cast<int>(key)], down);
}

void Input::AppendText(const std::string& text) {
    S().text += text;
}

void Input::Reset() {
    S() = State{};
}

}  // namespace engine
