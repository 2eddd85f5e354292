#pragma once
// The event system's pointer, read from the engine's input state (mouse, touch, typed keys), so
// what a back end or a headless input script feeds reaches the UI.
#include "engine/ui/PointerSource.h"

namespace engine {

class InputPointerSource : public PointerSource {
public:
    PointerState pointer() const override;
    std::string TakeText() override;

    // Makes it the current source.
    static void Install();
};

}  // namespace engine
