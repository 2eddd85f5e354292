/*
 * Shows the rating panel and plays its hint animation: the stars light up in turn, then a hand
 * moves to and fro. Awake hides the hand and wires the buttons, and Start launches the ShowStar
 * routine. Every tween that routine starts goes into tweens_, which OnDestroy uses to stop them.
 * Clicks do not wait for the animation; any star closes the panel, and the last one opens the
 * store page first.
 */
#include "reward/views/RateApp.h"

#include "engine/core/Template.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/AppConfig.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

const engine::Color kUnlit(0.35f, 0.35f, 0.35f, 1.f);
// An absolute local position for the hand, not an offset from where it starts.
const engine::Vector3 kHandEnd(60.f, -60.f, 0.f);

}  // namespace

void RateApp::Awake() {
    if (engine::GameObject* h = hand.get()) h->SetActive(false);
    engine::Ref<RateApp> self(this);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].get();
        // The star picture is a child of its button in the template, so the button is looked up
        // through the parents. A star without one is skipped, but the others keep their index.
        engine::Button* button = star ? star->gameObject().GetComponentInParent<engine::Button>() : nullptr;
        if (!button) continue;
        // Copied for each handler, so every button reports its own position, from 0 to 4 in the
        // template's layout.
        const int index = static_cast<int>(i);
        button->onClick.Add([self, index] {
            if (RateApp* view = self.get()) view->OnStar(index);
        });
    }
    if (engine::Button* close = closeButton.get())
        close->onClick.Add([self] {
            if (RateApp* view = self.get()) view->Close();
        });
}

void RateApp::Start() {
    PanelView::Start();
    StartRoutine(ShowStar());
    // Set as soon as the panel starts, whichever button is pressed later.
    DeviceProfile::SetHadShowAppRate(true);
}

void RateApp::OnDestroy() {
    // Covers finished tweens as well as the one still running. The hand's tween is set to loop, so
    // it is not left to end by itself.
    for (auto& tween : tweens_) engine::tweenlib::Tweens::Kill(tween);
    PanelView::OnDestroy();
}

// Lights the stars strictly one after another. Five stars at 0.2 seconds each take about a second
// before the hand appears.
engine::Routine RateApp::ShowStar() {
    for (const engine::Ref<engine::Image>& ref : stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        // The fade starts from the picture's present colour, which is kUnlit when the template
        // built it.
        const engine::Color start = star->color();
        // The tween keeps a Ref and checks it at each step, since the picture can be destroyed
        // while the tween runs.
        engine::Ref<engine::Image> image = ref;
        auto tween = engine::tweenlib::Tweens::To(0.f, 1.f, kStarSeconds, [image, start](float t) {
            if (engine::Image* live = image.get())
                live->SetColor(engine::Color::Lerp(start, engine::Color::white, t));
        });
        tween->SetEase(engine::tweenlib::Ease::OutElastic).SetTarget(star);
        tweens_.push_back(tween);
        // Suspends the routine until this star's tween is no longer active; without the wait all
        // stars would light up together.
        engine::WaitUntil done([tween] { return !tween->IsActive(); });
        co_await done;
    }
    engine::Transform* handPose = handTransform.get();
    if (engine::GameObject* h = hand.get()) h->SetActive(true);
    // The hand object can be shown without a transform reference, but then it stays still.
    if (!handPose) co_return;
    const engine::Vector3 start = handPose->localPosition();
    engine::Ref<engine::Transform> pose(handPose);
    auto move = engine::tweenlib::Tweens::To(0.f, 1.f, kHandSeconds, [pose, start](float t) {
        if (engine::Transform* live = pose.get())
            live->SetLocalPosition(engine::Vector3::LerpUnclamped(start, kHandEnd, t));
    });
    move->SetEase(engine::tweenlib::Ease::OutCubic)
        .SetLoops(-1, engine::tweenlib::LoopType::Yoyo)
        .SetTarget(handPose);
    tweens_.push_back(move);
}

void RateApp::OnStar(int index) {
    CommUtil::Log("RateApp: star " + std::to_string(index));
    // Star indexes start at 0, so with five stars only index 4 opens the store. Lower ones just
    // close the panel.
    if (index == static_cast<int>(kStarCount) - 1)
        engine::Application::OpenURL(kStorePrefix + AppConfig::Get().packageId);
    Close();
}

void RateApp::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::RateApp), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.08f, 0.35f}, {0.92f, 0.65f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        ViewLayout::Label("Title", panel.transform(), {0.f, 0.7f}, {1.f, 0.95f},
                          "Enjoying the game? Rate it!", 50);
        auto& view = root.AddComponent<RateApp>();
        for (std::size_t i = 0; i < kStarCount; ++i) {
            // Stars are 0.16 wide at steps of 0.18, which leaves gaps of 0.02. The first spans
            // 0.05 to 0.21 and the fifth 0.77 to 0.93 of the panel.
            const float left = 0.05f + 0.18f * static_cast<float>(i);
            engine::Button& button =
                ViewLayout::Button("Star" + std::to_string(i + 1), panel.transform(), {left, 0.3f},
                                   {left + 0.16f, 0.62f}, "", engine::Color(0.f, 0.f, 0.f, 0.f));
            view.stars.emplace_back(
                &ViewLayout::Box("Star", button.transform(), {0.1f, 0.1f}, {0.9f, 0.9f}, kUnlit));
        }
        engine::Image& handImage = ViewLayout::Box("Hand", panel.transform(), {0.8f, 0.2f}, {0.9f, 0.35f},
                                                   engine::Color(1.f, 0.85f, 0.6f, 1.f));
        // The hand's box overlaps the lower part of the fifth star, so it must not catch the
        // clicks meant for that star.
        handImage.SetRaycastTarget(false);
        view.hand = &handImage.gameObject();
        view.handTransform = &handImage.transform();
        view.closeButton = &ViewLayout::Button("CloseButton", panel.transform(), {0.85f, 0.85f},
                                               {0.98f, 0.98f}, "X", engine::Color(0.5f, 0.2f, 0.2f, 1.f));
    });
}

}  // namespace Reward
