/*
 * Runs the staggered reveal and hiding of the settings buttons. Show and Hide both go through the
 * coroutine Run, which walks the panel's button list and asks the subclass for one tween per
 * button through ShowButton or HideButton. Subclasses choose what is animated; Run owns the order,
 * the delays and the final callback. Init must come first, because without a panel Run finds no
 * buttons and goes straight to the callback.
 */
#include "ui/SettingsAnimation.h"

#include "core/CoreExtensions.h"
#include "engine/core/GameObject.h"
#include "tween/TweenExtensions.h"
#include "ui/SettingsPanel.h"

namespace Kestrune {

using engine::Vector2;
using engine::Vector3;

namespace {

// Falls back to zero when the panel is gone or has no position for this index.
Vector2 RestingPosition(const SettingsPanel* panel, int index) {
    if (!panel) return Vector2::zero;
    const auto& positions = panel->ButtonPositions();
    return index >= 0 && index < static_cast<int>(positions.size())
               ? positions[static_cast<std::size_t>(index)]
               : Vector2::zero;
}

// Holds a Ref rather than the button, which may be destroyed before its tween completes.
TweenCallback Deactivate(SettingsButtonBase& button) {
    return [object = engine::Ref<engine::GameObject>(&button.gameObject())] {
        if (object) object->SetActive(false);
    };
}

}  // namespace

void SettingsAnimation::Init(SettingsPanel* settingsPanel_) {
    // Set before AddExtraComponents, whose override reads the panel's button list.
    settingsPanel = settingsPanel_;
    AddExtraComponents();
}

engine::Routine SettingsAnimation::Show(AnimationCallback callback) {
    return Run(true, std::move(callback));
}

engine::Routine SettingsAnimation::Hide(AnimationCallback callback) {
    return Run(false, std::move(callback));
}

// Remembers a tween for StopTweens and passes it through. Null is allowed, for a button that has
// nothing to animate.
std::shared_ptr<TweenCase> SettingsAnimation::Started(std::shared_ptr<TweenCase> tween) {
    if (tween) started.push_back(tween);
    return tween;
}

// The references are weak, so tweens already released are skipped. A Run in progress is not ended
// here and can still start further tweens.
void SettingsAnimation::StopTweens() {
    for (auto& weak : started)
        if (auto tween = weak.lock(); tween && !tween->isCompleted) tween->Kill();
    started.clear();
}

engine::Routine SettingsAnimation::Run(bool show, AnimationCallback callback) {
    started.clear();
    co_await engine::WaitForSeconds(initialDelay);
    std::shared_ptr<TweenCase> last;
    const SettingsPanel* panel = settingsPanel.get();
    // Counted once, so the button list must not shrink during a run.
    const int count = panel ? static_cast<int>(panel->SettingsButtonsInfo().size()) : 0;
    for (int step = 0; step < count; ++step) {
        // Fetched again after each wait, since the panel may have been destroyed meanwhile. In
        // that case the routine ends without calling the callback.
        panel = settingsPanel.get();
        if (!panel) co_return;
        const int index = show ? step : count - 1 - step;
        SettingsButtonBase* button =
            panel->SettingsButtonsInfo()[static_cast<std::size_t>(index)].SettingsButton();
        // Empty entries and buttons that take no part cost no time.
        if (!button || !button->IsActive()) continue;
        last = Started(show ? ShowButton(index, *button) : HideButton(index, *button));
        co_await engine::WaitForSeconds(elementDelay);
    }
    while (last && !last->isCompleted && !last->isKilling) co_await nullptr;
    if (callback) callback();
}

// --- Fade -----------------------------------------------------------------------------------------

void SettingsFadeAnimation::AddExtraComponents() {
    canvasGroups.clear();
    const SettingsPanel* panel = settingsPanel.get();
    if (!panel) return;
    for (const auto& info : panel->SettingsButtonsInfo()) {
        SettingsButtonBase* button = info.SettingsButton();
        if (!button) {
            // An empty entry keeps the indices in step with the button list: [A, none, C] gives
            // [group, empty, group].
            canvasGroups.emplace_back();
            continue;
        }
        auto& group = CoreExtensions::GetOrSetComponent<engine::CanvasGroup>(button->gameObject());
        group.SetAlpha(0.0f);
        canvasGroups.emplace_back(&group);
    }
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::ShowButton(int index, SettingsButtonBase& button) {
    if (engine::RectTransform* rect = button.RectTransform())
        rect->SetAnchoredPosition(RestingPosition(settingsPanel.get(), index));
    button.gameObject().SetActive(true);
    engine::CanvasGroup* group =
        index < static_cast<int>(canvasGroups.size()) ? canvasGroups[index].get() : nullptr;
    // Covers a button that had no cached group, such as one added after Init.
    if (!group) group = &CoreExtensions::GetOrSetComponent<engine::CanvasGroup>(button.gameObject());
    group->SetAlpha(0.0f);
    return TweenExtensions::DOFade(*group, 1.0f, elementFadeDuration)->SetEasing(showEasing);
}

std::shared_ptr<TweenCase> SettingsFadeAnimation::HideButton(int index, SettingsButtonBase& button) {
    engine::CanvasGroup* group =
        index < static_cast<int>(canvasGroups.size()) ? canvasGroups[index].get() : nullptr;
    if (!group) group = &CoreExtensions::GetOrSetComponent<engine::CanvasGroup>(button.gameObject());
    // Starts from the current alpha, so a half-shown button fades from where it is.
    return TweenExtensions::DOFade(*group, 0.0f, elementFadeDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(Deactivate(button));
}

// --- Position -------------------------------------------------------------------------------------

std::shared_ptr<TweenCase> SettingsPositionAnimation::ShowButton(int index, SettingsButtonBase& button) {
    const Vector2 rest = RestingPosition(settingsPanel.get(), index);
    engine::RectTransform* rect = button.RectTransform();
    // Placed before activation, so the button does not appear at its resting place first. With the
    // default offset, a rest of x = 50 starts at 250 and slides back to 50.
    if (rect) rect->SetAnchoredPosition(CoreExtensions::AddToX(rest, offsetPosition));
    button.gameObject().SetActive(true);
    if (!rect) return nullptr;
    return TweenExtensions::DOAnchoredPosition(*rect, Vector3(rest.x, rest.y, 0.0f), elementMovementDuration)
        ->SetEasing(showEasing);
}

std::shared_ptr<TweenCase> SettingsPositionAnimation::HideButton(int index, SettingsButtonBase& button) {
    const Vector2 away = CoreExtensions::AddToX(RestingPosition(settingsPanel.get(), index), offsetPosition);
    engine::RectTransform* rect = button.RectTransform();
    // Nothing can slide without a rectangle, so the button is hidden at once and Run gets no tween
    // to wait for.
    if (!rect) {
        button.gameObject().SetActive(false);
        return nullptr;
    }
    return TweenExtensions::DOAnchoredPosition(*rect, Vector3(away.x, away.y, 0.0f), elementMovementDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(Deactivate(button));
}

// --- Scale ----------------------------------------------------------------------------------------

std::shared_ptr<TweenCase> SettingsScaleAnimation::ShowButton(int index, SettingsButtonBase& button) {
    button.gameObject().SetActive(true);
    // Position is restored here because this animation changes only the scale.
    if (engine::RectTransform* rect = button.RectTransform())
        rect->SetAnchoredPosition(RestingPosition(settingsPanel.get(), index));
    button.transform().SetLocalScale(Vector3::zero);
    // The target is a fixed scale of 1, not the scale the button had before.
    return TweenExtensions::DOScale(button.transform(), 1.0f, elementMovementDuration)->SetEasing(showEasing);
}

std::shared_ptr<TweenCase> SettingsScaleAnimation::HideButton(int /*index*/, SettingsButtonBase& button) {
    return TweenExtensions::DOScale(button.transform(), 0.0f, elementMovementDuration)
        ->SetEasing(hideEasing)
        ->OnComplete(Deactivate(button));
}

}  // namespace Kestrune
