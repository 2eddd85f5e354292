#pragma once
// The privacy page, with a back button.
#include "engine/ui/Button.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class Policy : public PanelView {
public:
    engine::Ref<engine::Button> backButton;
    static void RegisterTemplate();

protected:
    void Awake() override;
};

}  // namespace Reward
