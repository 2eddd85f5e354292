#pragma once
// The placeholder ad canvas: a banner strip, an interstitial panel and a rewarded-video panel that
// the placeholder module shows, and the press handlers of their buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune {

class AdsData;

class AdsDummyController : public engine::Behaviour {
public:
    // The name the placeholder canvas template is registered under.
    static inline const std::string TEMPLATE_NAME = "AdsDummyCanvas";
    // Registers the placeholder canvas template (panels hidden, buttons bound to the handlers below).
    static void RegisterTemplate();

    // Set by the template that builds the canvas, before the component wakes.
    void SetPanels(engine::GameObject* banner, engine::GameObject* interstitial, engine::GameObject* rewardedVideo);

    // Places the banner strip at the top or bottom edge, full width, as the settings say.
    void Init(const AdsData& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void CloseInterstitialButton();
    void ShowRewardedVideo();
    void CloseRewardedVideo();
    void GetRewardButton();
    void CloseRewardedVideoButton();

    engine::GameObject* BannerObject() const { return bannerObject.get(); }
    engine::GameObject* InterstitialObject() const { return interstitialObject.get(); }
    engine::GameObject* RewardedVideoObject() const { return rewardedVideoObject.get(); }
    engine::RectTransform* BannerRectTransform();

protected:
    void Awake() override;

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

    engine::Ref<engine::GameObject> bannerObject;
    engine::Ref<engine::GameObject> interstitialObject;
    engine::Ref<engine::GameObject> rewardedVideoObject;
    engine::Ref<engine::RectTransform> bannerRectTransform;
};

}  // namespace Kestrune
