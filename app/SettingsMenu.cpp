#include "app/SettingsMenu.h"

#include <memory>
#include <string>

#include "ads/SettingsGDPRButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTexture.h"
#include "ui/SettingsButtons.h"
#include "ui/SettingsPanel.h"

namespace Ringfall {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr float kButtonSize = 96;
const engine::Color kButtonColor(0.2f, 0.75f, 0.95f);

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// The "on" and "off" looks of the toggles: full and dimmed.
const engine::UiTexture& Swatch(bool on) {
    static const auto onTexture = std::make_unique<engine::UiTexture>(4, 4, engine::Color32(255, 255, 255, 255));
    static const auto offTexture = std::make_unique<engine::UiTexture>(4, 4, engine::Color32(90, 90, 100, 255));
    return on ? *onTexture : *offTexture;
}

GameObject& CornerObject(const std::string& name, engine::Transform& parent) {
    auto& object = GameObject::Create<RectTransform>(name, &parent);
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({kButtonSize, kButtonSize});
    return object;
}

void Label(GameObject& button, const std::string& text) {
    auto& label = GameObject::Create<RectTransform>("Label", &button.transform());
    RectOf(label).SetAnchorMin({0, 0});
    RectOf(label).SetAnchorMax({1, 1});
    RectOf(label).SetSizeDelta({0, 0});
    auto& view = label.AddComponent<engine::Text>();
    view.SetText(text);
    view.SetFontSize(22);
    view.SetAlignment(engine::TextAnchor::MiddleCenter);
    view.SetColor(engine::Color(0.05f, 0.07f, 0.12f));
    view.SetRaycastTarget(false);
}

template <class T>
T& ColumnButton(const std::string& name, const std::string& text, engine::Transform& parent) {
    GameObject& object = CornerObject(name, parent);
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(kButtonColor);
    image.SetSprite(&Swatch(true));
    auto& setting = object.AddComponent<T>();
    object.AddComponent<engine::Button>().onClick.Add([&setting] { setting.OnClick(); });
    Label(object, text);
    return setting;
}

}  // namespace

SettingsMenu BuildSettingsMenu(engine::Transform* parent) {
    auto& canvasObject = GameObject::Create<RectTransform>("SettingsCanvas", parent);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(50);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    engine::Transform& root = canvasObject.transform();

    auto& sound = ColumnButton<Kestrune::SettingsSoundToggleButton>("Sound", "Sound", root);
    sound.imageRef = sound.GetComponent<engine::Image>();
    sound.activeSprite = &Swatch(true);
    sound.disableSprite = &Swatch(false);
    auto& vibration = ColumnButton<Kestrune::SettingsVibrationToggleButton>("Vibration", "Vibrate", root);
    vibration.imageRef = vibration.GetComponent<engine::Image>();
    vibration.activeSprite = &Swatch(true);
    vibration.disableSprite = &Swatch(false);
    auto& consent = ColumnButton<Kestrune::SettingsGDPRButton>("Consent", "Consent", root);
    auto& link = ColumnButton<Kestrune::SettingsLinkButton>("Privacy", "Privacy", root);
    link.url = kPrivacyPolicyUrl;

    // The panel's set-up runs when the scene is built, so every field is set here.
    auto& panel = canvasObject.AddComponent<Kestrune::SettingsPanel>();
    auto reveal = std::make_unique<Kestrune::SettingsPositionAnimation>();
    reveal->offsetPosition = 300.0f;
    panel.settingsAnimation = std::move(reveal);
    panel.xPanelPosition = -30.0f;
    panel.yPanelPosition = -30.0f - kButtonSize - 24.0f;
    panel.elementSpace = kButtonSize + 16.0f;
    panel.settingsButtonsInfo.resize(4);
    panel.settingsButtonsInfo[0].SetSettingsButton(&sound);
    panel.settingsButtonsInfo[1].SetSettingsButton(&vibration);
    panel.settingsButtonsInfo[2].SetSettingsButton(&consent);
    panel.settingsButtonsInfo[3].SetSettingsButton(&link);
    panel.mainRect.rect = &RectOf(GameObject::Create<RectTransform>("Main", &root));

    GameObject& gear = CornerObject("Gear", root);
    RectOf(gear).SetAnchoredPosition({-30, -30});
    gear.AddComponent<engine::Image>().SetColor(engine::Color(1, 1, 1, 0.9f));
    gear.AddComponent<engine::Button>().onClick.Add([&panel] { panel.SettingsButton(); });
    Label(gear, "Menu");

    engine::Ref<Kestrune::SettingsPanel> panelRef(panel);
    SettingsMenu menu;
    menu.isOpen = [panelRef] { return panelRef && panelRef->IsActiveSettingsButton(); };
    menu.hide = [panelRef] {
        if (panelRef) panelRef->Hide(false);
    };
    return menu;
}

}  // namespace Ringfall
