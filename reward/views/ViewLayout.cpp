#include "reward/views/ViewLayout.h"

#include "ads/AdsUiBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Reward {

using Kestrune::AdsUiBuilder;

engine::GameObject& ViewLayout::Content(engine::GameObject& root) {
    engine::GameObject& content =
        engine::GameObject::Create<engine::RectTransform>("Content", &root.transform());
    auto& rect = static_cast<engine::RectTransform&>(content.transform());
    rect.SetSizeDelta(engine::Vector2(kWidth, kHeight));
    return content;
}

engine::GameObject& ViewLayout::Area(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                                     engine::Vector2 max) {
    engine::GameObject& area = engine::GameObject::Create<engine::RectTransform>(name, &parent);
    AdsUiBuilder::Place(area, min, max);
    return area;
}

engine::Image& ViewLayout::Box(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                               engine::Vector2 max, const engine::Color& color) {
    auto& image = Area(name, parent, min, max).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& ViewLayout::Label(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                                engine::Vector2 max, const std::string& text, int fontSize) {
    engine::GameObject& area = Area(name, parent, min, max);
    auto& label = area.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::white);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& ViewLayout::Button(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                                   engine::Vector2 max, const std::string& label,
                                   const engine::Color& color) {
    engine::GameObject& area = Area(name + "Area", parent, min, max);
    return AdsUiBuilder::MakeButton(name, area.transform(), label, color, nullptr);
}

}  // namespace Reward
