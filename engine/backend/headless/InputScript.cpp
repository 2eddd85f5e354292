/*
 * Builds a list of input entries through chained calls: a builder fills one Entry and hands it to
 * Add, which appends it and returns the script for the next call. Entries stay in the order of the
 * calls, not sorted by frame or time.
 */
#include "engine/backend/headless/InputScript.h"

namespace engine {

InputScript& InputScript::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

InputScript& InputScript::PressAtFrame(int frame, Vector2 position) {
    return Add({frame, -1.0, Action::Press, position});
}

InputScript& InputScript::ReleaseAtFrame(int frame, Vector2 position) {
    return Add({frame, -1.0, Action::Release, position});
}

InputScript& InputScript::MoveAtFrame(int frame, Vector2 position) {
    return Add({frame, -1.0, Action::Move, position});
}

// With frame 10 and frames 3 the release lands on frame 13. A negative length counts as 0, which
// puts both entries on one frame, press first.
InputScript& InputScript::TapAtFrame(int frame, Vector2 position, int frames) {
    PressAtFrame(frame, position);
    return ReleaseAtFrame(frame + (frames < 0 ? 0 : frames), position);
}

InputScript& InputScript::PressAtTime(double seconds, Vector2 position) {
    return Add({-1, seconds, Action::Press, position});
}

InputScript& InputScript::ReleaseAtTime(double seconds, Vector2 position) {
    return Add({-1, seconds, Action::Release, position});
}

InputScript& InputScript::KeyAtFrame(int frame, KeyCode key, bool down) {
    Entry e{frame, -1.0, down ? Action::KeyDown : Action::KeyUp};
    e.key = key;
    return Add(std::move(e));
}

InputScript& InputScript::TextAtFrame(int frame, std::string text) {
    Entry e{frame, -1.0, Action::Text};
    e.text = std::move(text);
    return Add(std::move(e));
}

}  // namespace engine
