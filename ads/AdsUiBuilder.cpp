/*
 * Builds the ad UI in layers: Group makes a rectangle stretched over its parent, Box and Label put
 * an image or a text on such a group, and MakeButton sets a Label inside a Box. ScreenCanvas makes
 * the top object the others can hang from. The methods return references to what they made, so a
 * caller wanting less than the whole parent can call Place again on the result.
 */
#include "ads/AdsUiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrune {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

engine::Canvas& AdsUiBuilder::ScreenCanvas(GameObject& root, const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::Create<RectTransform>(name, &root.transform());
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(kReferenceWidth, kReferenceHeight));
    // Halfway between width and height keeps a portrait layout readable in a landscape window.
    scaler.SetMatchWidthOrHeight(0.5f);
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

RectTransform& AdsUiBuilder::Place(GameObject& object, const Vector2& anchorMin, const Vector2& anchorMax,
                                   const Vector2& offsetMin, const Vector2& offsetMax) {
    // The cast relies on the object having been created with a RectTransform, as Group and
    // ScreenCanvas do; an object with a plain Transform must not be passed.
    auto& rect = static_cast<RectTransform&>(object.transform());
    // Offsets are measured from the anchors, so the anchors go first. Anchors (0,0) and (1,1) with
    // zero offsets give exactly the parent's rectangle.
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

GameObject& AdsUiBuilder::Group(const std::string& name, engine::Transform& parent) {
    GameObject& object = GameObject::Create<RectTransform>(name, &parent);
    Place(object, Vector2(0.f, 0.f), Vector2(1.f, 1.f));
    return object;
}

engine::Image& AdsUiBuilder::Box(const std::string& name, engine::Transform& parent, const Color& color) {
    auto& image = Group(name, parent).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& AdsUiBuilder::Label(const std::string& name, engine::Transform& parent, const std::string& text,
                                  int fontSize, engine::TextAnchor alignment, const Color& color) {
    auto& label = Group(name, parent).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // A caption lies in front of its button's Box, so it must let hits through or it would catch
    // the clicks meant for the button.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& AdsUiBuilder::MakeButton(const std::string& name, engine::Transform& parent,
                                         const std::string& label, const Color& color,
                                         std::function<void()> onClick) {
    engine::Image& background = Box(name, parent, color);
    auto& button = background.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    // An empty handler is left out, because calling an empty std::function throws; the button then
    // has no action from here.
    if (onClick) button.onClick.Add(std::move(onClick));
    Label("Label", background.transform(), label, 44, engine::TextAnchor::MiddleCenter);
    return button;
}

}  // namespace Kestrune
