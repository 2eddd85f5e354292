#pragma once
// Whether an effect object was last played or stopped.
#include "engine/core/Component.h"

namespace Kestrune {

class EffectState : public engine::Component {
public:
    bool playing = false;
};

}  // namespace Kestrune
