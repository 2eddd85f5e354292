#pragma once
// Raises the object it sits on above overlays (a guide's target, the cash display) by giving it a
// canvas of its own with its own sorting layer and order; Reset puts it back as it was before the
// first lift, however often it was lifted.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace Reward {

class LiftUI final : public engine::Behaviour {
public:
    inline static const std::string kDefaultLayer = "Guide";

    void Lift(const std::string& layer, int order);
    void Lift(int order) { Lift(kDefaultLayer, order); }
    void Reset();
    bool lifted() const { return lifted_; }

private:
    struct Saved {
        bool hadCanvas = false;
        bool overrideSorting = false;
        std::string layer;
        int order = 0;
    };

    engine::Ref<engine::Canvas> canvas_;
    Saved saved_;
    bool lifted_ = false;
};

}  // namespace Reward
