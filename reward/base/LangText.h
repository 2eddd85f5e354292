#pragma once
// A label whose text is a format ("{0} left") filled with arguments; the layout group around it,
// when set, is laid out again after each change.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Reward {

class LangText final : public engine::Behaviour {
public:
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<engine::Text> label;
    // The text's key in the language tables; the format text stands for it here.
    std::string key;
    // Taken from the label when left empty.
    std::string format;

    template <class... A>
    void SetValues(const A&... values) {
        SetArgs({engine::FormatArgument::From(values)...});
    }
    void SetArgs(const std::vector<engine::FormatArgument>& arguments);

protected:
    void Awake() override;
};

}  // namespace Reward
