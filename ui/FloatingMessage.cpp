/*
 * Shows one shared toast and runs its animation as a chain of tweens. ShowMessage forwards to the
 * registered instance, whose Show pops the window in; each step's completion then starts the next,
 * through Hold and FadeOut to HideWindow. The step under way is kept in animationTweenCase, so a
 * new message or a tap can kill it and take over. Init must register a toast before messages can
 * appear.
 */
#include "ui/FloatingMessage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tween/Tween.h"
#include "tween/TweenExtensions.h"
#include "ui/PointerClickListener.h"

namespace Kestrune {

using engine::Debug;
using engine::GameObject;
using engine::RectTransform;

namespace {

// Gives null when the component sits on a plain transform, which FitPanel checks for.
RectTransform* RectOf(engine::Component& component) {
    return dynamic_cast<RectTransform*>(&component.transform());
}

}  // namespace

void FloatingMessage::Init() {
    if (floatingMessage && floatingMessage.get() != this) {
        Debug::LogWarning("FloatingMessage: a toast is already registered; this one is ignored");
        return;
    }
    // Registered before the text is checked, so a toast without text still opens its window; it
    // just has no tap listener.
    floatingMessage = this;
    engine::Text* text = floatingText.get();
    if (!text) {
        Debug::LogError("FloatingMessage: the toast has no text; taps cannot close it");
        return;
    }
    auto& listener = text->gameObject().AddComponent<PointerClickListener>();
    listener.onClick.Add([self = engine::Ref<FloatingMessage>(this)] {
        if (self) self->OnPanelClick();
    });
}

void FloatingMessage::OnDestroy() {
    // The comparison keeps an ignored duplicate from clearing the registered toast when it is
    // destroyed.
    if (floatingMessage.get() == this) floatingMessage.reset();
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    FloatingMessage* toast = floatingMessage.get();
    if (!toast) {
        Debug::Log("FloatingMessage: ", message);
        Debug::LogError("FloatingMessage: no toast is registered; the message is not shown");
        return;
    }
    toast->Show(message, timeMultiplier);
}

void FloatingMessage::Show(const std::string& message, float timeMultiplier) {
    // The steps of successive messages share one window. Left running, the earlier message's chain
    // would go on to fade and hide the new one.
    if (animationTweenCase && !animationTweenCase->isCompleted) animationTweenCase->Kill();
    RectTransform* window = windowRectTransform.get();
    engine::CanvasGroup* group = windowCanvasGroup.get();
    if (!window || !group) {
        Debug::LogError("FloatingMessage: the toast's window is not set up; the message is not shown");
        return;
    }
    if (engine::Text* text = floatingText.get()) text->SetText(message);

    const engine::Ref<FloatingMessage> self(this);
    // The toast's own steps carry its object, so a scene fade spares them (see SceneLoader).
    if (auto resize = Tween::NextFrame(
            [self] {
                if (self) self->FitPanel();
            },
            1, true))
        resize->parentObject = &gameObject();

    // Undoes what the last run left behind: an inactive window, an alpha faded to 0 and a scale
    // that may have stopped partway if a tap cut the pop short.
    window->gameObject().SetActive(true);
    window->SetLocalScale(engine::Vector3::zero);
    group->SetAlpha(1.0f);

    // Overshoots to 1.1 and then settles at 1.0. The callbacks look the toast and its window up
    // again, since either may be gone between steps.
    animationTweenCase = TweenExtensions::DOScale(*window, 1.1f, 0.2f * timeMultiplier, true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete([self, timeMultiplier] {
                                 FloatingMessage* toast = self.get();
                                 RectTransform* w = toast ? toast->windowRectTransform.get() : nullptr;
                                 if (!w) return;
                                 toast->animationTweenCase =
                                     TweenExtensions::DOScale(*w, 1.0f, 0.05f * timeMultiplier, true)
                                         ->OnComplete([self, timeMultiplier] {
                                             if (self) self->Hold(timeMultiplier);
                                         });
                             });
}

void FloatingMessage::Hold(float timeMultiplier) {
    const engine::Ref<FloatingMessage> self(this);
    animationTweenCase = Tween::DelayedCall(
        0.4f * timeMultiplier,
        [self, timeMultiplier] {
            if (self) self->FadeOut(timeMultiplier);
        },
        true);
    // A delayed call is given no object to act on, so the toast's object is attached here as it is
    // for the fit in Show.
    if (animationTweenCase) animationTweenCase->parentObject = &gameObject();
}

void FloatingMessage::FadeOut(float timeMultiplier) {
    engine::CanvasGroup* group = windowCanvasGroup.get();
    if (!group) return;
    const engine::Ref<FloatingMessage> self(this);
    animationTweenCase = TweenExtensions::DOFade(*group, 0.0f, 0.5f * timeMultiplier, true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete([self] {
                                 if (self) self->HideWindow();
                             });
}

// Replaces whichever step is running with a fade of a fixed 0.3 seconds, which timeMultiplier
// doesn't affect. Killing the old step also ends its chain, so Hold or FadeOut can't start
// afterwards.
void FloatingMessage::OnPanelClick() {
    if (animationTweenCase && !animationTweenCase->isCompleted) animationTweenCase->Kill();
    engine::CanvasGroup* group = windowCanvasGroup.get();
    if (!group) return;
    const engine::Ref<FloatingMessage> self(this);
    animationTweenCase =
        TweenExtensions::DOFade(*group, 0.0f, 0.3f, true)->SetEasing(Ease::Type::CircOut)->OnComplete([self] {
            if (self) self->HideWindow();
        });
}

// Only deactivates the window; alpha and scale stay as they are until the next Show resets them.
void FloatingMessage::HideWindow() {
    if (RectTransform* window = windowRectTransform.get()) window->gameObject().SetActive(false);
}

void FloatingMessage::FitPanel() {
    engine::Text* text = floatingText.get();
    engine::Image* panel = panelImage.get();
    RectTransform* textRect = text ? RectOf(*text) : nullptr;
    RectTransform* panelRect = panel ? RectOf(*panel) : nullptr;
    if (!textRect || !panelRect) return;
    // Width first: the preferred height is the text wrapped at the rectangle's width.
    const float width = std::min(text->preferredWidth(), maxTextWidth);
    // Applies the new width with the old height still in place, because preferredHeight on the
    // next line depends on the width already being set.
    textRect->SetSizeDelta(engine::Vector2(width, textRect->sizeDelta().y));
    textRect->SetSizeDelta(engine::Vector2(width, text->preferredHeight()));
    panelRect->SetAnchoredPosition(textRect->anchoredPosition());
    // The padding is a total for each axis, not per side. With the defaults, text preferring 900
    // units is held to 640; if it then wraps to a height of 70, the panel becomes 670 by 95.
    panelRect->SetSizeDelta(textRect->sizeDelta() + panelPadding);
}

// Builds the hierarchy and wires the references but doesn't register the toast; that is left to
// Init.
void FloatingMessage::BuildDefaultCanvas(GameObject& root) {
    auto& toast = root.AddComponent<FloatingMessage>();

    GameObject& canvasObject = GameObject::Create<RectTransform>("Toast Canvas", &root.transform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(900);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    GameObject& windowObject = GameObject::Create<RectTransform>("Window", &canvasObject.transform());
    auto& window = static_cast<RectTransform&>(windowObject.transform());
    // Equal minimum and maximum anchors pin the window to a single point of the canvas. Its small
    // size doesn't limit the message, as FitPanel sizes the text and panel themselves.
    window.SetAnchorMin(engine::Vector2(0.5f, 0.2f));
    window.SetAnchorMax(engine::Vector2(0.5f, 0.2f));
    window.SetSizeDelta(engine::Vector2(10, 10));
    auto& group = windowObject.AddComponent<engine::CanvasGroup>();

    GameObject& panelObject = GameObject::Create<RectTransform>("Panel", &window);
    auto& panel = panelObject.AddComponent<engine::Image>();
    panel.SetColor(engine::Color(0.08f, 0.08f, 0.1f, 0.85f));
    // The tap listener sits on the text, so the panel stays out of raycasts.
    panel.SetRaycastTarget(false);

    GameObject& textObject = GameObject::Create<RectTransform>("Text", &window);
    auto& text = textObject.AddComponent<engine::Text>();
    text.SetFontSize(28);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::white);

    toast.windowRectTransform = &window;
    toast.windowCanvasGroup = &group;
    toast.floatingText = &text;
    toast.panelImage = &panel;
    // Left inactive so that nothing shows until Show activates it.
    windowObject.SetActive(false);
}

}  // namespace Kestrune
