/*
 * Builds the gear button in the top right corner and the column of four settings buttons it opens,
 * on a canvas of their own. The gear only calls the panel, which knows the buttons through its
 * info list and places them from the numbers set here. The caller gets two functions, one to ask
 * whether the menu is open and one to hide it, and needs no knowledge of the panel.
 */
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
#include "ui/SettingsButtons.h"
#include "ui/SettingsPanel.h"
#include "ui/UiIcons.h"

namespace Ringfall {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// In canvas units of the 1080x1920 reference: in a 540x960 window the scale is 0.5, so a button is
// 62 pixels wide.
constexpr float kButtonSize = 124;

using Icon = Kestrune::UiIcons::Icon;

// The cast is unchecked, so this is only for objects created with a RectTransform.
RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// Anchors and pivot all sit at the parent's top right corner, so positions are measured from
// there, with negative values leading left and down. As both anchors coincide, the size delta is
// the button's actual size.
GameObject& CornerObject(const std::string& name, engine::Transform& parent) {
    auto& object = GameObject::Create<RectTransform>(name, &parent);
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({kButtonSize, kButtonSize});
    return object;
}

// A round button whose whole face, sign included, is the icon's picture.
engine::Image& IconButton(GameObject& object, Icon icon) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(&Kestrune::UiIcons::Get(icon));
    image.SetPreserveAspect(true);
    return image;
}

// T must be a component with an OnClick(). The click handler holds a plain reference to it, which
// works because the component and the button sit on the same object; the setting must not be
// removed while the button stays.
template <class T>
T& ColumnButton(const std::string& name, Icon icon, engine::Transform& parent) {
    GameObject& object = CornerObject(name, parent);
    IconButton(object, icon);
    auto& setting = object.AddComponent<T>();
    object.AddComponent<engine::Button>().onClick.Add([&setting] { setting.OnClick(); });
    return setting;
}

// A toggle shows its on or off picture; the button swaps them as the setting changes.
template <class T>
T& ToggleButton(const std::string& name, Icon on, Icon off, engine::Transform& parent) {
    T& toggle = ColumnButton<T>(name, on, parent);
    toggle.imageRef = toggle.template GetComponent<engine::Image>();
    toggle.activeSprite = &Kestrune::UiIcons::Get(on);
    toggle.disableSprite = &Kestrune::UiIcons::Get(off);
    return toggle;
}

}  // namespace

SettingsMenu BuildSettingsMenu(engine::Transform* parent) {
    auto& canvasObject = GameObject::Create<RectTransform>("SettingsCanvas", parent);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Above the HUD, under the reward layer's views (which an overlay canvas would cover).
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // Below the reward root's 500, and far below the 1000 of the start-up object's canvas.
    canvas.SetSortingOrder(50);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    engine::Transform& root = canvasObject.transform();

    auto& sound =
        ToggleButton<Kestrune::SettingsSoundToggleButton>("Sound", Icon::SoundOn, Icon::SoundOff, root);
    auto& vibration = ToggleButton<Kestrune::SettingsVibrationToggleButton>("Vibration", Icon::VibrationOn,
                                                                            Icon::VibrationOff, root);
    auto& consent = ColumnButton<Kestrune::SettingsGDPRButton>("Consent", Icon::Consent, root);
    auto& link = ColumnButton<Kestrune::SettingsLinkButton>("Privacy", Icon::Privacy, root);
    link.url = kPrivacyPolicyUrl;

    // The panel's set-up runs when the scene is built, so every field is set here.
    auto& panel = canvasObject.AddComponent<Kestrune::SettingsPanel>();
    // Filled in before the move, since the local pointer is empty afterwards.
    auto reveal = std::make_unique<Kestrune::SettingsPositionAnimation>();
    reveal->offsetPosition = 300.0f;
    panel.settingsAnimation = std::move(reveal);
    panel.xPanelPosition = -30.0f;
    // Comes to -178: the gear's offset of 30, its height of 124 and a gap of 24, so the column
    // starts below the gear.
    panel.yPanelPosition = -30.0f - kButtonSize - 24.0f;
    // 144 from one button to the next, which leaves 20 between buttons 124 high.
    panel.elementSpace = kButtonSize + 20.0f;
    // The slots must exist before they are indexed. Adding a button means raising this count as
    // well as filling a new slot.
    panel.settingsButtonsInfo.resize(4);
    panel.settingsButtonsInfo[0].SetSettingsButton(&sound);
    panel.settingsButtonsInfo[1].SetSettingsButton(&vibration);
    panel.settingsButtonsInfo[2].SetSettingsButton(&consent);
    panel.settingsButtonsInfo[3].SetSettingsButton(&link);
    panel.mainRect.rect = &RectOf(GameObject::Create<RectTransform>("Main", &root));

    GameObject& gear = CornerObject("Gear", root);
    RectOf(gear).SetAnchoredPosition({-30, -30});
    IconButton(gear, Icon::Gear);
    // The gear and the panel live under the same canvas object, so a plain reference is enough
    // here, unlike in the functions returned below.
    gear.AddComponent<engine::Button>().onClick.Add([&panel] { panel.SettingsButton(); });

    // The returned functions may be kept after the scene is gone, so they hold a Ref that is
    // tested at each call: with the panel gone, isOpen answers false and hide does nothing.
    engine::Ref<Kestrune::SettingsPanel> panelRef(panel);
    SettingsMenu menu;
    menu.isOpen = [panelRef] { return panelRef && panelRef->IsActiveSettingsButton(); };
    menu.hide = [panelRef] {
        if (panelRef) panelRef->Hide(false);
    };
    return menu;
}

}  // namespace Ringfall
