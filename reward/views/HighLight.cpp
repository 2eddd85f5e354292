/*
 * Puts one game control above a darkening mask until the player taps it. PutData must name the
 * target before Start, which moves the target's canvas to the highlight layer, hooks its button,
 * fades the mask and centres the hand and the focus mark on it. Start records what it added and
 * what it changed, and OnDestroy uses those records to give the target back as it was. Taps on the
 * mask and on the target both end in Close.
 */
#include "reward/views/HighLight.h"

#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

// Hooks the view's own controls, which needs no target yet. The relay is optional; without one the
// hand is never switched by animation frames.
void HighLight::Awake() {
    engine::Ref<HighLight> self(this);
    if (engine::Button* button = maskButton.get())
        button->onClick.Add([self] {
            if (HighLight* view = self.get()) view->OnTap();
        });
    if (auto* relay = GetComponentInChildren<HandAniBananaEvent>())
        relay->onHandTap.Add([self](int frame) {
            if (HighLight* view = self.get()) view->HandTap(frame);
        });
}

void HighLight::PutData(ArgsPtr args) {
    if (!args) return;
    const std::string name = args->Get<std::string>(CoinFlyEffect::kTargetKey);
    engine::GameObject* found = ObjectRegistry::Find(name);
    // The scene search is the fallback for unregistered names and is skipped for an empty one. A
    // failed search leaves target null, and Start then closes the view.
    if (!found && !name.empty()) found = engine::GameObject::Find(name);
    target = found;
    try {
        forced = args->Get<bool>(CommUtil::kFlagKey);
    } catch (const InvalidCastError&) {
        // A flag of another type counts as not forced, so a tap on the mask can still close the
        // view.
        forced = false;
    }
}

void HighLight::Start() {
    engine::GameObject* object = target.get();
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!object || !button) {
        // The dark mask would stay over the game with nothing to tap.
        CommUtil::Log(object ? "HighLight: the target has no button; closing" : "HighLight: no target; closing");
        Close();
        return;
    }
    engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    // canvasAdded tells OnDestroy which way to go: an added canvas is destroyed, one the target
    // already had gets its saved settings back.
    if (!canvas) {
        canvas = &object->AddComponent<engine::Canvas>();
        canvasAdded = true;
    }
    // Once the target has its own canvas it needs a raycaster there too, or it would stop
    // receiving clicks.
    if (!object->GetComponent<engine::GraphicRaycaster>()) {
        addedRaycaster_ = &object->AddComponent<engine::GraphicRaycaster>();
        raycasterAdded = true;
    }
    targetCanvas_ = canvas;
    // Read before the two setters below overwrite them.
    savedOverrideSorting = canvas->overrideSorting();
    savedSortingLayer = canvas->sortingLayerName();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kHighlightLayer);
    // Set only after the target has been altered; the early return above leaves it false, so
    // OnDestroy restores nothing.
    changedTarget_ = true;

    engine::Ref<HighLight> self(this);
    targetButton_ = button;
    targetClick_ = button->onClick.Add([self] {
        if (HighLight* view = self.get()) view->OnClick();
    });

    if (engine::Image* mask = maskImage.get()) {
        engine::Ref<engine::Image> image(mask);
        const engine::Color start = mask->color();
        // Colour fades to black while alpha moves from its starting value to kMaskAlpha. A red of
        // 0.8 is 0.6 at t = 0.25 and 0 at t = 1. The image is tested at each step because it may
        // be destroyed during the fade.
        maskTween_ = engine::tweenlib::Tweens::To(0.f, 1.f, kMaskSeconds, [image, start](float t) {
            if (engine::Image* m = image.get())
                m->SetColor(engine::Color(start.r * (1 - t), start.g * (1 - t), start.b * (1 - t),
                                          start.a + (kMaskAlpha - start.a) * t));
        });
        maskTween_->SetTarget(this);
    }

    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform())) {
        // The position is that of the pivot, so the offset from pivot to middle is added. With a
        // width of 200, a pivot of 0 adds 100, 0.5 adds nothing and 1 subtracts 100.
        const engine::Vector3 local = transform().InverseTransformPoint(rect->position());
        const engine::Rect size = rect->rect();
        const engine::Vector3 centre(local.x + size.width * (0.5f - rect->pivot().x),
                                     local.y + size.height * (0.5f - rect->pivot().y), 0.f);
        if (engine::GameObject* h = hand.get()) h->transform().SetLocalPosition(centre);
        if (engine::GameObject* mark = focusMark.get()) mark->transform().SetLocalPosition(centre);
    }
    if (engine::Canvas* own = viewCanvas.get()) own->SetSortingLayerName(kMaskLayer);
}

// Frames other than the show and hide frames leave the hand as it is.
void HighLight::HandTap(int frameIndex) {
    engine::GameObject* h = hand.get();
    if (!h) return;
    if (frameIndex == kHandShowFrame) h->SetActive(true);
    else if (frameIndex == kHandHideFrame) h->SetActive(false);
}

// In forced mode the mask swallows the tap, and only the target's button leads on.
void HighLight::OnTap() {
    if (!forced) Close();
}

// The target's other listeners do its real work; this handler just ends the highlight.
void HighLight::OnClick() {
    Close();
}

void HighLight::OnDestroy() {
    // Stops a fade still in progress when the view goes.
    engine::tweenlib::Tweens::Kill(maskTween_);
    // A target destroyed meanwhile took our additions with it: nothing to restore.
    if (changedTarget_ && target) {
        // The raycaster relies on the canvas, so it is removed first.
        if (engine::GraphicRaycaster* raycaster = addedRaycaster_.get()) engine::Object::Destroy(raycaster);
        if (engine::Canvas* canvas = targetCanvas_.get()) {
            if (canvasAdded) {
                engine::Object::Destroy(canvas);
            } else {
                canvas->SetOverrideSorting(savedOverrideSorting);
                canvas->SetSortingLayerName(savedSortingLayer);
            }
        }
    }
    // Kept outside the block above, as the hook has its own token and may be removed independently
    // of the canvas.
    if (engine::Button* button = targetButton_.get())
        if (targetClick_) button->onClick.Remove(*targetClick_);
    OverlayView::OnDestroy();
}

void HighLight::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::HighLight), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        auto& view = root.AddComponent<HighLight>();
        view.viewCanvas = &root.AddComponent<engine::Canvas>();
        // The mask starts fully transparent and is darkened by the tween in Start. It is built
        // first, so the mark and the hand draw over it.
        engine::Image& mask = ViewLayout::Box("Mask", content.transform(), {0.f, 0.f}, {1.f, 1.f},
                                              engine::Color(0.f, 0.f, 0.f, 0.f));
        view.maskImage = &mask;
        view.maskButton = &mask.gameObject().AddComponent<engine::Button>();
        engine::Image& mark = ViewLayout::Box("FocusMark", content.transform(), {0.45f, 0.45f}, {0.55f, 0.55f},
                                              engine::Color(1.f, 1.f, 1.f, 0.4f));
        // Mark and hand lie over the target, so they must let its taps through.
        mark.SetRaycastTarget(false);
        view.focusMark = &mark.gameObject();
        engine::Image& hand = ViewLayout::Box("Hand", content.transform(), {0.47f, 0.4f}, {0.53f, 0.46f},
                                              engine::Color(1.f, 0.85f, 0.3f, 1.f));
        hand.SetRaycastTarget(false);
        hand.gameObject().AddComponent<HandAniBananaEvent>();
        view.hand = &hand.gameObject();
    });
}

}  // namespace Reward
