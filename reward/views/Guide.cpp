/*
 * Presents one guide step and routes the player's tap to that step's action. PutData supplies the
 * step before Start, which finds the target, lifts it, hooks its button and then lays out the
 * panels through ShowStepInfo. A tap ends in OnClick for the target or OnPanelTap for the dark
 * layer. The target belongs to the game, so Reset takes back the hook and the lift on each way
 * out, including OnDestroy.
 */
#include "reward/views/Guide.h"

#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// A registered object wins over a scene object of the same name; null means neither lookup found
// one.
engine::GameObject* FindTarget(const std::string& name) {
    if (engine::GameObject* registered = ObjectRegistry::Find(name)) return registered;
    return engine::GameObject::Find(name);
}

// The anchors are fractions of the parent and the position is an offset from them. A panel without
// a RectTransform is left where it is.
void Place(engine::GameObject& panel, engine::Vector2 min, engine::Vector2 max, engine::Vector2 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&panel.transform())) {
        rect->SetAnchorMax(max);
        rect->SetAnchorMin(min);
        rect->SetAnchoredPosition(position);
    }
}

// Order 2 puts the panels above the lifted target, which gets order 1 on the same layer. A panel
// without a canvas keeps its sorting.
void SortOnGuideLayer(engine::GameObject& panel) {
    if (auto* canvas = panel.GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(Guide::kGuideLayer);
        canvas->SetSortingOrder(Guide::kPanelOrder);
    }
}

}  // namespace

void Guide::PutData(ArgsPtr args) {
    if (!args) return;
    try {
        // An entry of another type throws before the assignment, so step keeps its former value;
        // if that is null, Start gives up.
        step = args->Get<std::shared_ptr<GuideStep>>(GuideModule::kStepKey);
    } catch (const InvalidCastError&) {
        CommUtil::Log("Guide: the step entry is not a guide step");
    }
}

void Guide::Start() {
    // The click handlers hold this reference and test it, so a click that comes after the view is
    // gone does nothing.
    engine::Ref<Guide> self(this);
    if (engine::Button* button = panelButton.get())
        button->onClick.Add([self] {
            if (Guide* view = self.get()) view->OnPanelTap();
        });
    // Hidden before any check, so the paths that give up show no panel left over from the
    // template.
    if (engine::GameObject* panel = tipPanel.get()) panel->SetActive(false);
    if (engine::GameObject* panel = pointerPanel.get()) panel->SetActive(false);
    if (!step) {
        GiveUp("no step to show");
        return;
    }
    // A step without a target is explained by its panels alone and can only be answered by a tap
    // on the view.
    if (step->targetName.empty()) {
        ShowStepInfo(step->id);
        return;
    }
    engine::GameObject* target = FindTarget(step->targetName);
    if (!target) {
        GiveUp("no target " + step->targetName);
        return;
    }
    // LiftUI is optional: a target without it is still hooked, just not raised. The reference is
    // stored before the button check, so GiveUp can undo the lift through Reset.
    if (LiftUI* lift = target->GetComponent<LiftUI>()) {
        targetLift_ = lift;
        lift->Lift(kGuideLayer, kLiftOrder);
    }
    engine::Button* button = target->GetComponent<engine::Button>();
    if (!button) {
        GiveUp("the target " + step->targetName + " has no button");
        return;
    }
    targetButton_ = button;
    // The token is kept because the button outlives this view and Reset must remove exactly this
    // handler.
    targetClick_ = button->onClick.Add([self] {
        if (Guide* view = self.get()) view->OnClick();
    });
    ShowStepInfo(step->id);
}

void Guide::GiveUp(const std::string& why) {
    CommUtil::Log("Guide: " + why);
    // The view's own tap still runs a step that has a panel action; otherwise nothing could be tapped.
    const bool canTap = step && step->panelAction && !blockPanelAction;
    if (canTap) return;
    Reset();
    Close();
}

// Returns the first entry with the id, or null. The pointer leads into stepInfos and is valid only
// until that vector changes.
const StepInfo* Guide::GetStepInfoByStepId(int stepId) const {
    for (const StepInfo& info : stepInfos)
        if (info.id == stepId) return &info;
    return nullptr;
}

// An id with no entry leaves both panels as they are, which after Start means hidden. Each panel
// is handled by itself: an empty tipText hides the tip, an empty pointerKey the pointer.
void Guide::ShowStepInfo(int stepId) {
    const StepInfo* info = GetStepInfoByStepId(stepId);
    if (!info) return;
    if (engine::GameObject* panel = tipPanel.get()) {
        if (info->tipText.empty()) {
            panel->SetActive(false);
        } else {
            panel->SetActive(true);
            SortOnGuideLayer(*panel);
            if (engine::Text* label = tipLabel.get()) label->SetText(info->tipText);
            Place(*panel, info->tipAnchorMin, info->tipAnchorMax, info->tipPosition);
        }
    }
    if (engine::GameObject* panel = pointerPanel.get()) {
        if (info->pointerKey.empty()) {
            panel->SetActive(false);
        } else {
            panel->SetActive(true);
            SortOnGuideLayer(*panel);
            Place(*panel, info->pointerAnchorMin, info->pointerAnchorMax, info->pointerPosition);
        }
    }
}

void Guide::OnClick() {
    if (!step || !step->targetAction) return;
    // Unhooking before the action means a further click on the target cannot run the step again
    // through this view.
    Reset();
    // Copied: the action closes this view.
    const std::function<void()> action = step->targetAction;
    action();
}

void Guide::OnPanelTap() {
    if (!step || !step->panelAction) return;
    Reset();
    if (blockPanelAction) return;
    const std::function<void()> action = step->panelAction;
    action();
}

// Can be called repeatedly: the references and the token are cleared, so a second call finds
// nothing to undo.
void Guide::Reset() {
    if (engine::Button* button = targetButton_.get())
        if (targetClick_) button->onClick.Remove(*targetClick_);
    targetButton_ = nullptr;
    targetClick_.reset();
    if (LiftUI* lift = targetLift_.get()) lift->Reset();
    targetLift_ = nullptr;
}

void Guide::OnDestroy() {
    // Covers a view destroyed without a tap, which would otherwise leave the target lifted and
    // hooked.
    Reset();
    OverlayView::OnDestroy();
}

// The anchors alone place the panels, as both positions keep their defaults. In the first entry
// the tip spans 0.1 to 0.9 across and 0.3 to 0.38 up, while the pointer takes 0.2 to 0.28, so the
// two do not overlap.
std::vector<StepInfo> Guide::DefaultStepInfos() {
    StepInfo press;
    press.id = 1;
    press.tipText = "Hold the screen to smash down";
    press.tipAnchorMin = {0.1f, 0.3f};
    press.tipAnchorMax = {0.9f, 0.38f};
    press.pointerKey = "hand";
    press.pointerAnchorMin = {0.45f, 0.2f};
    press.pointerAnchorMax = {0.55f, 0.28f};
    StepInfo cash;
    cash.id = 3;
    cash.tipText = GuideModule::kCashLabel;
    cash.tipAnchorMin = {0.1f, 0.78f};
    cash.tipAnchorMax = {0.9f, 0.86f};
    cash.pointerKey = "hand";
    cash.pointerAnchorMin = {0.3f, 0.87f};
    cash.pointerAnchorMax = {0.4f, 0.93f};
    StepInfo props;
    props.id = 4;
    props.tipText = GuideModule::kPropsLabel;
    props.tipAnchorMin = {0.1f, 0.72f};
    props.tipAnchorMax = {0.9f, 0.8f};
    props.pointerKey = "hand";
    props.pointerAnchorMin = {0.82f, 0.8f};
    props.pointerAnchorMax = {0.92f, 0.86f};
    return {press, cash, props};
}

void Guide::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Guide), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        auto& view = root.AddComponent<Guide>();
        engine::Image& dark = ViewLayout::Box("Dark", content.transform(), {0.f, 0.f}, {1.f, 1.f},
                                              engine::Color(0.f, 0.f, 0.f, 0.7f));
        view.panelButton = &dark.gameObject().AddComponent<engine::Button>();
        engine::Image& tip = ViewLayout::Box("Tip", content.transform(), {0.1f, 0.4f}, {0.9f, 0.48f},
                                             engine::Color(0.98f, 0.95f, 0.85f, 1.f));
        // Tip and pointer each need a canvas of their own, since SortOnGuideLayer sorts a panel
        // through it.
        tip.gameObject().AddComponent<engine::Canvas>();
        // Lets a tap on the tip through to the dark layer's button.
        tip.SetRaycastTarget(false);
        view.tipPanel = &tip.gameObject();
        view.tipLabel = &ViewLayout::Label("TipText", tip.transform(), {0.f, 0.f}, {1.f, 1.f}, "", 40);
        view.tipLabel->SetColor(engine::Color(0.1f, 0.1f, 0.15f, 1.f));
        engine::Image& pointer = ViewLayout::Box("Pointer", content.transform(), {0.45f, 0.2f}, {0.55f, 0.28f},
                                                 engine::Color(1.f, 0.85f, 0.3f, 1.f));
        pointer.gameObject().AddComponent<engine::Canvas>();
        pointer.SetRaycastTarget(false);
        view.pointerPanel = &pointer.gameObject();
        view.stepInfos = DefaultStepInfos();
    });
}

}  // namespace Reward
