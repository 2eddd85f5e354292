/*
 * Shows the status texts that FbAdCtrl::DumpInfo emits. RegisterTemplate builds the view with its
 * two labels, Awake subscribes to the event and raises the canvas, and OnShowStatus then routes
 * each text to a label by the cap's name.
 */
#include "reward/core/FbAdStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/core/FbAdCtrl.h"

namespace Reward {
namespace {

engine::Text& StatusLabel(const std::string& name, engine::Transform& parent, float top) {
    engine::GameObject& area = engine::GameObject::Create<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(area.transform());
    rect.SetAnchorMin({0.02f, top - 0.12f});
    rect.SetAnchorMax({0.98f, top});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& label = area.AddComponent<engine::Text>();
    label.SetFontSize(28);
    label.SetAlignment(engine::TextAnchor::UpperLeft);
    label.SetColor(engine::Color::yellow);
    // The text must not catch touches meant for what lies under it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

void FbAdStatus::Awake() {
    Subscribe(FbAdCtrl::kStatusEvent, [this](ArgsPtr args) { OnShowStatus(args); });
    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = &gameObject().AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kSortingLayer);
    canvas->SetSortingOrder(kSortingOrder);
}

// A name other than kInterCapName goes to the reward label. Null args or an unset label leave the
// texts as they are.
void FbAdStatus::OnShowStatus(const ArgsPtr& args) {
    if (!args) return;
    const bool inter = args->Get<std::string>(FbAdCtrl::kStatusNameKey) == FbAdCtrl::kInterCapName;
    engine::Text* label = inter ? interStatus.get() : rewardStatus.get();
    if (label) label->SetText(args->Get<std::string>(FbAdCtrl::kStatusTextKey));
}

void FbAdStatus::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(FbAdCtrl::kStatusView),
                                [](engine::GameObject& root) {
                                    auto& view = root.AddComponent<FbAdStatus>();
                                    view.interStatus = &StatusLabel("InterStatus", root.transform(), 0.98f);
                                    view.rewardStatus = &StatusLabel("RewardStatus", root.transform(), 0.84f);
                                });
}

}  // namespace Reward
