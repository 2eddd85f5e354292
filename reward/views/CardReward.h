#pragma once
// Three face-down cards: the first is free, the second and third each need a rewarded ad and pay
// 2.15 and 3.25 times the base. One pick at a time: a card is taken when tapped and given back when
// its ad fails. Every turned card is credited exactly once: on its prize event, or at destruction
// when the popup closes first. The request is answered at destruction.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTexture.h"
#include "reward/base/ViewBase.h"
#include "reward/views/PopupAnswer.h"

namespace Reward {

class PlayerWallet;

// One card button. The turn animation's two events show the prize face and then the prize line,
// which sends the coins (and the credit) on their way.
class CardFace : public engine::Behaviour {
public:
    inline static const std::string kPickedEvent = "popup.cardPicked";
    inline static const std::string kCardKey = "card";
    inline static const std::string kTurnState = "Turn";
    static constexpr float kTurnSeconds = 0.6f;
    static constexpr float kFaceChangeAt = 0.3f;

    engine::Ref<engine::GameObject> faceImage;
    const engine::UiTexture* backSprite = nullptr;
    const engine::UiTexture* prizeSprite = nullptr;
    const engine::UiTexture* otherSprite = nullptr;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> prizeText;
    bool locked = false;
    float prize = 0;
    // The source kind credited with the prize.
    std::string sourceKind;

    void OnTap();
    void Turn(float prizeDollars, const engine::UiTexture* picture);
    void ShowPrizeFace();
    void ShowPrize();
    void ShowOtherFace();
    void Unlock() { locked = false; }
    // Sends the prize to the wallet unless it is on its way already; false when nothing was turned.
    bool CreditPrize();
    bool turned() const { return turned_; }
    bool credited() const { return credited_; }

    // The turn animation with its two events, on the card's object.
    static void AddTurnAnimation(engine::Animator& animator, CardFace& face);

protected:
    void Awake() override;
    void Start() override;

private:
    bool turned_ = false;
    bool credited_ = false;
};

class CardReward : public PanelView {
public:
    static constexpr float kCloseDelay = 2.f;
    static constexpr float kFillSeconds = 1.f;
    inline static const std::string kPicksSuffix = "/3 cards";

    engine::Ref<engine::Text> capLabel;
    engine::Ref<engine::Text> capLine;
    int picks = 0;
    double baseAmount = 0;
    double total = 0;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::Text> picksLabel;
    std::array<const engine::UiTexture*, 3> prizeFaces{};
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::tweenlib::TweenHandle progressTween;
    engine::Ref<engine::Button> collectButton;
    ArgsPtr request;
    ArgsPtr pickRequest;
    std::string placement;
    std::string kind;
    PlayerWallet* wallet = nullptr;

    void PutData(ArgsPtr args) override;
    void OnCardPicked(const ArgsPtr& args);
    void OnCollect();
    // The US dollars credited or on their way, for the answer and the toast.
    double credited() const { return credited_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TurnCard(CardFace& face, double prize, int pick);
    void AfterTurn();

    PopupAnswerPtr answer_;
    engine::tweenlib::TweenHandle closeTimer_;
    double credited_ = 0;
    bool picking_ = false;
    bool collecting_ = false;
};

}  // namespace Reward
