/*
 * Drives the first screen from consent to the game scene. Awake reads the stored acceptance and
 * shows either the two buttons or the loading group; accepting stores the flag and emits the load
 * command. Progress events then feed a short tween whose steps set the bar and the label, and a
 * step of 1 or more ends the loading once, guarded by finished_. The ending announces that the
 * game is ready, shows the banner and hands the scene change to a routine on AppFacade, since the
 * load destroys this view.
 */
#include "reward/views/LaunchView.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Template.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/LoadCmd.h"
#include "reward/core/CmdNames.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// Switches the component's whole object, so a button's caption goes with it. A null component is
// skipped.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

// Subscribes before the controls are set up, so a report sent once Awake is over finds its
// handler. The button callbacks hold a Ref and test it at the click, which makes a click after the
// view is gone do nothing. With acceptance already stored, this shows the loading group and emits
// no load command itself.
void LaunchView::Awake() {
    Subscribe(LoadCmd::kProgressEvent, [this](ArgsPtr args) { OnProgress(args); });
    engine::Ref<LaunchView> self(this);
    if (engine::Button* accept = acceptButton.get())
        accept->onClick.Add([self] {
            if (LaunchView* view = self.get()) view->OnAccept();
        });
    if (engine::Button* info = infoButton.get())
        info->onClick.Add([self] {
            if (LaunchView* view = self.get()) view->OnInfo();
        });
    if (engine::Image* bar = progressBar.get()) bar->SetFillAmount(0.f);
    if (engine::Text* label = percentLabel.get()) label->SetText("0" + kPercentSuffix);
    const bool accepted = DeviceProfile::LaunchAccepted();
    SetShown(acceptButton.get(), !accepted);
    SetShown(infoButton.get(), !accepted);
    if (engine::GameObject* group = loadingGroup.get()) group->SetActive(accepted);
}

void LaunchView::Start() {
    CommUtil::Log("LaunchView: shown");
}

// The tween's steps write to this view's bar and label, so it is stopped before the base class
// tears down.
void LaunchView::OnDestroy() {
    engine::tweenlib::Tweens::Kill(progressTween);
    SceneView::OnDestroy();
}

// The loading group is made visible before the command goes out, so even a report sent during Emit
// has a visible bar to fill.
void LaunchView::OnAccept() {
    DeviceProfile::SetLaunchAccepted(true);
    SetShown(acceptButton.get(), false);
    if (engine::GameObject* group = loadingGroup.get()) group->SetActive(true);
    AppFacade::Emit(LoadCmd::kCommandName);
}

void LaunchView::OnInfo() {
    AppFacade::ShowView(ViewNames::Info);
}

// Each report replaces the running tween and starts from the fill reached so far, so the bar does
// not jump. With the bar at 0.4 and a report of 0.6, it runs from 0.4 to 0.6 in kProgressSeconds.
// Null arguments and reports after the finish are ignored.
void LaunchView::OnProgress(const ArgsPtr& args) {
    if (finished_ || !args) return;
    const float value = args->Get<float>(LoadCmd::kProgressKey);
    engine::tweenlib::Tweens::Kill(progressTween);
    const float start = progressBar ? progressBar->fillAmount() : 0.f;
    engine::Ref<LaunchView> self(this);
    progressTween = engine::tweenlib::Tweens::To(start, value, kProgressSeconds, [self](float v) {
        if (LaunchView* view = self.get()) view->SetProgress(v);
    });
    progressTween->SetTarget(this);
}

void LaunchView::SetProgress(float value) {
    if (finished_) return;
    if (engine::Image* bar = progressBar.get()) bar->SetFillAmount(value);
    if (engine::Text* label = percentLabel.get()) {
        char buffer[16];
        // The label is rounded, so 0.256 reads 26% and 0.996 already reads 100% while loading goes
        // on. A value that is not finite is written as 0.
        std::snprintf(buffer, sizeof buffer, "%.0f",
                      std::isfinite(value) ? static_cast<double>(value) * 100.0 : 0.0);
        label->SetText(buffer + kPercentSuffix);
    }
    // The tween's last value is the end value itself, so a report of 1 arrives as 1; anything at or
    // past the end finishes as well.
    if (value >= 1.f) FinishLoading();
}

// The flag is set first, so nothing triggered by the steps below can enter a second time. This
// usually runs inside a step of the very tween it kills.
void LaunchView::FinishLoading() {
    if (finished_) return;
    finished_ = true;
    engine::tweenlib::Tweens::Kill(progressTween);
    Unsubscribe(LoadCmd::kProgressEvent);
    ContinueToGame();
}

void LaunchView::ContinueToGame() {
    EventRecorder::Record(kLoadingDoneEvent, false);
    AppFacade::Emit(CmdNames::GameReady);
    BannerAdManager::Instance().ShowBanner(AdPlacements::Banner);
    // path() is read here, while the view still exists, and passed on by value.
    AppFacade::StartRoutine(ChangeScene(path()));
}

// The path parameter is a copy kept in the coroutine's own frame, so it outlives the view across
// the wait. The new views are opened after the wait because they belong to the loaded scene's
// time, not the old one's.
engine::Routine LaunchView::ChangeScene(std::string path) {
    const engine::RoutineHandle loading = AppFacade::StartRoutine(AppFacade::AsyncScene(kGameScene));
    co_await loading;
    AppFacade::ShowView(ViewNames::InGame);
    AppFacade::ShowView(ViewNames::FloatReward);
    // The load destroyed the view itself: it is closed by the path the hub knows it under.
    AppFacade::CloseView(path);
}

void LaunchView::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Launch), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        ViewLayout::Box("Background", content.transform(), {0.f, 0.f}, {1.f, 1.f},
                        engine::Color(0.08f, 0.08f, 0.14f, 1.f));
        ViewLayout::Label("Title", content.transform(), {0.f, 0.6f}, {1.f, 0.8f}, "Ringfall", 120);
        auto& view = root.AddComponent<LaunchView>();
        view.acceptButton =
            &ViewLayout::Button("AcceptButton", content.transform(), {0.2f, 0.3f}, {0.8f, 0.38f},
                                "Accept and play", engine::Color(0.2f, 0.58f, 0.3f, 1.f));
        view.infoButton = &ViewLayout::Button("InfoButton", content.transform(), {0.3f, 0.2f}, {0.7f, 0.26f},
                                              "Privacy policy", engine::Color(0.25f, 0.35f, 0.6f, 1.f));
        // The group covers the same band as the accept button; Awake and OnAccept keep the two
        // from showing together.
        engine::GameObject& group =
            ViewLayout::Area("Loading", content.transform(), {0.1f, 0.3f}, {0.9f, 0.4f});
        view.loadingGroup = &group;
        ViewLayout::Box("Track", group.transform(), {0.f, 0.4f}, {1.f, 0.6f},
                        engine::Color(0.2f, 0.2f, 0.25f, 1.f));
        engine::Image& bar = ViewLayout::Box("Bar", group.transform(), {0.f, 0.4f}, {1.f, 0.6f},
                                             engine::Color(0.95f, 0.75f, 0.2f, 1.f));
        // A filled image is cropped by its fill amount, which is what SetProgress changes; Track
        // has the same anchors and marks the full length.
        bar.SetType(engine::Image::Type::Filled);
        bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
        view.progressBar = &bar;
        view.percentLabel =
            &ViewLayout::Label("Percent", group.transform(), {0.f, 0.65f}, {1.f, 1.f}, "", 48);
    });
}

}  // namespace Reward
