#pragma once
// A scripted finger (and keys) for headless runs: presses, moves and releases at given frames or at
// given seconds of unscaled time. Frame n is the frame whose Time::frameCount() is n.
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Vector2.h"

namespace engine {

class InputScript {
public:
    enum class Action { Press, Release, Move, KeyDown, KeyUp, Text };
    struct Entry {
        int frame = -1;      // used when >= 0
        double time = -1.0;  // else this, in seconds of unscaled time
        Action action = Action::Press;
        Vector2 position;
        KeyCode key = KeyCode::Escape;
        std::string text;
    };

    InputScript& PressAtFrame(int frame, Vector2 position);
    InputScript& ReleaseAtFrame(int frame, Vector2 position);
    InputScript& MoveAtFrame(int frame, Vector2 position);
    // Press at `frame`, release `frames` later at the same place.
    InputScript& TapAtFrame(int frame, Vector2 position, int frames = 1);
    InputScript& PressAtTime(double seconds, Vector2 position);
    InputScript& ReleaseAtTime(double seconds, Vector2 position);
    InputScript& KeyAtFrame(int frame, KeyCode key, bool down);
    InputScript& TextAtFrame(int frame, std::string text);
    InputScript& Add(Entry entry);

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
