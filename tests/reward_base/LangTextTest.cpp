#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "reward/base/LangText.h"

namespace {

TEST(LangText, FillsTheFormatWithItsArguments) {
    engine::Engine::Reset();
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("Label");
    auto& text = object.AddComponent<engine::Text>();
    text.SetText("Cash out {0} at level {1}");
    auto& label = object.AddComponent<Reward::LangText>();
    struct Case {
        std::vector<engine::FormatArgument> arguments;
        std::string shown;
    };
    const Case cases[] = {
        {{engine::FormatArgument::From("$1.50"), engine::FormatArgument::From(12)},
         "Cash out $1.50 at level 12"},
        {{engine::FormatArgument::From("R$ 8,00"), engine::FormatArgument::From(3)},
         "Cash out R$ 8,00 at level 3"},
    };
    for (const Case& c : cases) {
        label.SetArgs(c.arguments);
        EXPECT_EQ(text.text(), c.shown) << "the format stays the one taken at creation";
    }
    label.SetValues("$2");
    EXPECT_EQ(text.text(), "Cash out {0} at level {1}") << "a missing argument leaves the format as it is";
    engine::Engine::Reset();
}

TEST(LangText, LaysTheGroupOutAgainAfterAChange) {
    engine::Engine::Reset();
    engine::GameObject& row = engine::GameObject::Create<engine::RectTransform>("Row");
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("Label", &row.transform());
    object.AddComponent<engine::Text>().SetText("{0}");
    auto& label = object.AddComponent<Reward::LangText>();
    label.layoutGroup = &group;
    label.SetValues(5);
    EXPECT_EQ(object.GetComponent<engine::Text>()->text(), "5");
    engine::Engine::Reset();
}

}  // namespace
