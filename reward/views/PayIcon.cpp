/*
 * Cycles an image through the payment pictures of the selected country. Awake keeps the image's
 * own sprite as the first entry, and Start launches an endless routine that dims the image, swaps
 * the sprite and brightens it again.
 */
#include "reward/views/PayIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "reward/base/DeviceProfile.h"
#include "reward/views/LocalCurrency.h"

namespace Reward {

void PayIcon::Awake() {
    image = gameObject().GetComponent<engine::Image>();
    if (engine::Image* own = image.get()) defaultSprite = own->sprite();
    Setup();
}

void PayIcon::Start() {
    StartRoutine(drawNext());
}

void PayIcon::OnDestroy() {
    engine::tweenlib::Tweens::Kill(fade_);
}

void PayIcon::Setup() {
    const std::string country = DeviceProfile::SimCountry();
    // The list is rebuilt when the SIM country changes. Nulls are removed before the default goes
    // in front. GetSprites uses the row LocalCurrency has selected; this method does not select
    // it.
    if (builtForCountry != country) {
        icons = LocalCurrency::Instance().GetSprites(kIconKind);
        std::erase(icons, nullptr);
        icons.insert(icons.begin(), defaultSprite);
        index = 0;
    }
    builtForCountry = country;
}

void PayIcon::FadeTo(float alpha, float seconds) {
    engine::Image* own = image.get();
    if (!own) return;
    // One fade at a time: the fade-in must not race the end of the fade-out on the same colour.
    engine::tweenlib::Tweens::Kill(fade_);
    // Starting from the current alpha avoids a jump when a fade was cut short.
    const float from = own->color().a;
    engine::Ref<engine::Image> target(own);
    fade_ = engine::tweenlib::Tweens::To(from, alpha, seconds, [target](float a) {
        if (engine::Image* live = target.get()) live->SetColor(engine::Color(1.f, 1.f, 1.f, a));
    });
    fade_->SetTarget(own);
}

engine::Routine PayIcon::drawNext() {
    while (true) {
        Setup();
        FadeTo(0.5f, kFadeOutSeconds);
        co_await engine::WaitForSeconds(kSwapAfterSeconds);
        if (engine::Image* own = image.get(); own && !icons.empty()) {
            own->SetSprite(icons[index % icons.size()]);
            // With three icons the index runs 0, 1, 2, 0.
            index = (index + 1) % icons.size();
        }
        FadeTo(1.f, kFadeInSeconds);
        co_await engine::WaitForSeconds(kHoldSeconds);
    }
}

}  // namespace Reward
