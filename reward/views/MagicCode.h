#pragma once
// The access-code view: a text field whose submitted text, when it is the access code, opens the
// debug board.
#include "engine/core/Object.h"
#include "reward/base/ViewBase.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Reward {

class MagicCode : public PanelView {
public:
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::Button> closeButton;

    void Check(const std::string& text);

    static void RegisterTemplate();

protected:
    void Start() override;
};

}  // namespace Reward
