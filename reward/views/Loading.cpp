/*
 * Shows a panel whose spinner turns until the panel is destroyed. PutData may replace the seconds
 * per turn, and Start reads that value once when it builds the endless tween, so data that arrives
 * later does not change the speed.
 */
#include "reward/views/Loading.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Tolvane::View::Loading {

// A missing key keeps the current duration. A value of the wrong type throws before the
// assignment, so the old duration survives that too.
void Loading::PutData(Reward::ArgsPtr args) {
    if (!args || !args->Has(kDurationKey)) return;
    try {
        duration = args->Get<float>(kDurationKey);
    } catch (const Reward::InvalidCastError&) {
        Reward::CommUtil::Log("Loading: the duration is not a float; keeping " + std::to_string(duration));
    }
}

void Loading::Start() {
    PanelView::Start();
    engine::Transform* spinner = loading.get();
    if (!spinner) return;
    engine::Ref<engine::Transform> target(spinner);
    // Turns are applied on top of the starting rotation, so a tilted spinner keeps its tilt. A
    // loop ends at -360 degrees, the same pose as 0, which hides the restart.
    const engine::Quaternion start = spinner->localRotation();
    spin_ = engine::tweenlib::Tweens::To(0.f, -360.f, duration, [target, start](float angle) {
        if (engine::Transform* t = target.get())
            t->SetLocalRotation(start * engine::Quaternion::Euler(0.f, 0.f, angle));
    });
    spin_->SetLoops(-1).SetTarget(this);
}

void Loading::OnDestroy() {
    engine::tweenlib::Tweens::Kill(spin_);
    PanelView::OnDestroy();
}

void Loading::RegisterTemplate() {
    engine::Templates::Register(
        Reward::AppFacade::ResourcePathOf(Reward::ViewNames::Loading), [](engine::GameObject& root) {
            engine::GameObject& content = Reward::ViewLayout::Content(root);
            auto& view = root.AddComponent<Loading>();
            view.loading = &Reward::ViewLayout::Box("Spinner", content.transform(), {0.4f, 0.45f},
                                                    {0.6f, 0.55f}, engine::Color(0.95f, 0.75f, 0.2f, 1.f))
                                .transform();
        });
}

}  // namespace Tolvane::View::Loading
