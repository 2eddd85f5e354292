#include "reward/base/LangText.h"

#include "engine/core/GameObject.h"

namespace Reward {

void LangText::Awake() {
    if (!label) label = gameObject().GetComponent<engine::Text>();
    if (format.empty() && label) format = label->text();
}

void LangText::SetArgs(const std::vector<engine::FormatArgument>& arguments) {
    if (!label) label = gameObject().GetComponent<engine::Text>();
    if (engine::Text* text = label.get()) text->SetText(engine::FormatWith(format, arguments));
    if (engine::LayoutGroup* group = layoutGroup.get()) {
        group->SetLayoutHorizontal();
        group->SetLayoutVertical();
    }
}

}  // namespace Reward
