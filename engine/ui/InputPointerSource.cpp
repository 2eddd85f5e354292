/*
 * Turns the engine's input state into the pointer state and text that a PointerSource supplies.
 */
#include "engine/ui/InputPointerSource.h"

#include "engine/core/Input.h"

namespace engine {

PointerState InputPointerSource::pointer() const {
    const Vector3 position = Input::mousePosition();
    PointerState state;
    state.position = Vector2(position.x, position.y);
    state.held = Input::GetMouseButton(0);
    state.present = true;
    return state;
}

std::string InputPointerSource::TakeText() {
    std::string text = Input::textThisFrame();
    // Control keys follow the frame's text, so characters typed in the same frame as Return are
    // entered before InputField submits.
    if (Input::GetKeyDown(KeyCode::Backspace)) text += '\b';
    if (Input::GetKeyDown(KeyCode::Return)) text += '\n';
    if (Input::GetKeyDown(KeyCode::Escape)) text += '\x1b';
    return text;
}

void InputPointerSource::Install() { PointerSource::Install(std::make_unique<InputPointerSource>()); }

}  // namespace engine
