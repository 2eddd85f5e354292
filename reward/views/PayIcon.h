#pragma once
// An image that cycles through the payment-method pictures of the SIM country, fading to half
// alpha and back between pictures.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Image.h"

namespace Reward {

class PayIcon : public engine::Behaviour {
public:
    inline static const std::string kIconKind = "payIcon";
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kSwapAfterSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr float kHoldSeconds = 3.f;

    std::vector<const engine::UiTexture*> icons;
    std::size_t index = 0;
    engine::Ref<engine::Image> image;
    const engine::UiTexture* defaultSprite = nullptr;
    // Empty until the first build: no country matches it.
    std::optional<std::string> builtForCountry;

    void Setup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine drawNext();
    void FadeTo(float alpha, float seconds);
    engine::tweenlib::TweenHandle fade_;
};

}  // namespace Reward
