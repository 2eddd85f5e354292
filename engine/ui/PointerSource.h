#pragma once
// Seam: where the event system reads the pointer and typed text each frame.
//
// The default source is a ManualPointerSource that tests (or a headless script) set directly. The
// lead connects the real input by installing a source whose pointer() reads
// `Input::mousePosition()` / `Input::GetMouseButton(0)` and whose TakeText() returns the text typed
// since the last call. Positions are screen pixels, origin bottom-left.
//
// Typed text is UTF-8; three control characters stand for keys: '\b' backspace, '\n' submit
// (Return), '\x1b' cancel (Escape).
#include <memory>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

struct PointerState {
    Vector2 position;
    bool held = false;     // primary button or finger down
    bool present = false;  // false when no pointer exists (no finger on a touch screen)
};

class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual PointerState pointer() const = 0;
    // Returns and forgets the text typed since the last call.
    virtual std::string TakeText() { return {}; }

    static PointerSource& current();
    // Null restores the manual source.
    static void Install(std::unique_ptr<PointerSource> source);
    // The built-in manual source (also current() until another one is installed).
    static class ManualPointerSource& manual();
};

class ManualPointerSource : public PointerSource {
public:
    PointerState pointer() const override { return state; }
    std::string TakeText() override {
        std::string taken;
        taken.swap(text);
        return taken;
    }
    void MoveTo(const Vector2& position) {
        state.position = position;
        state.present = true;
    }
    void Press(const Vector2& position) {
        MoveTo(position);
        state.held = true;
    }
    void Release() { state.held = false; }
    // The finger leaves the screen.
    void Lift() {
        state.held = false;
        state.present = false;
    }
    void Reset() {
        state = PointerState{};
        text.clear();
    }

    PointerState state;
    std::string text;
};

}  // namespace engine
