/*
 * Runs a card-picking popup, from the tap on a card to the money reaching the wallet. A CardFace
 * announces its tap as an event. CardReward decides whether to accept it, shows an ad where one is
 * due, and tells the face to turn. The face then plays its animation, whose events reveal the
 * prize and start the coin flight that credits it. CardReward keeps the pick count and flags that
 * block overlapping actions, and its OnDestroy settles whatever is still unpaid before answering
 * the opener.
 */
#include "reward/views/CardReward.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/ShowAD.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/PopupRules.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

const std::string kPickEvent = "popup,card_pick";
const std::string kCollectEvent = "popup,card_collect";
const std::string kCapPrefix = "Win up to ";
const std::string kCapSuffix = " in cash!";
const std::string kPrizePrefix = "+";
const std::string kToastPrefix = "You won ";
constexpr int kCapDecimals = 0;

// A missing object or one without an Image is skipped, so cards work without pictures being fully
// set up.
void SetPicture(engine::GameObject* object, const engine::UiTexture* picture) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(picture);
}

}  // namespace

// --- CardFace ------------------------------------------------------------------------------------

void CardFace::Awake() {
    engine::Ref<CardFace> self(this);
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Add([self] {
            if (CardFace* face = self.get()) face->OnTap();
        });
}

void CardFace::Start() {
    SetPicture(faceImage.get(), backSprite);
    // An animator assigned beforehand, as the template does, is kept. Only an empty reference is
    // looked up on the card itself.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (engine::GameObject* text = prizeText.get()) text->SetActive(false);
    locked = false;
}

void CardFace::OnTap() {
    if (locked) return;
    if (engine::GameObject* pointer = hint.get()) pointer->SetActive(false);
    ArgsPtr args = Args::New();
    args->Set(kCardKey, &gameObject());
    engine::Ref<CardFace> self(this);
    // The card does not lock itself. It hands over this callback and the popup calls it only on
    // accepting the pick, so a tap refused while another ad is out leaves the card free to be
    // tapped later.
    args->Callback = [self](ArgsPtr) {
        if (CardFace* face = self.get()) face->locked = true;
    };
    AppFacade::Emit(kPickedEvent, args);
}

void CardFace::Turn(float prizeDollars, const engine::UiTexture* picture) {
    // The prize and picture are stored before the animation starts, because its events read them
    // later. Setting turned_ here also lets CreditPrize pay the card if the popup goes before
    // those events fire.
    prize = prizeDollars;
    prizeSprite = picture;
    turned_ = true;
    if (engine::GameObject* text = prizeText.get())
        if (auto* label = text->GetComponent<engine::Text>())
            label->SetText(kPrizePrefix + LocalCurrency::FormatMoney(prize));
    // With an animator, the timed events call ShowPrizeFace and ShowPrize. Without one, both run
    // immediately below, so the prize is still shown and credited.
    if (engine::Animator* turn = animator.get()) {
        turn->Play(kTurnState);
        return;
    }
    ShowPrizeFace();
    ShowPrize();
}

void CardFace::ShowPrizeFace() {
    SetPicture(faceImage.get(), prizeSprite);
}

void CardFace::ShowPrize() {
    if (engine::GameObject* text = prizeText.get()) text->SetActive(true);
    CreditPrize();
}

// The result says whether this card's prize counts as paid, not whether this call paid it. A
// second call returns true without starting another flight, which lets OnDestroy both settle and
// add up the cards with one call each.
bool CardFace::CreditPrize() {
    if (!turned_) return false;
    if (credited_) return true;
    credited_ = true;
    // Amount and kind are copied into the callback, so the credit does not depend on the card
    // still existing when the coins arrive.
    const double dollars = prize;
    const std::string kind = sourceKind;
    CoinFlyEffect::Fly(transform().position(), [dollars, kind] { RewardCredit::Credit(dollars, kind); });
    return true;
}

void CardFace::ShowOtherFace() {
    // A locked card is either turned or waiting for its ad, so only cards still open to a tap
    // change their picture.
    if (!locked) SetPicture(faceImage.get(), otherSprite);
}

void CardFace::AddTurnAnimation(engine::Animator& animator, CardFace& face) {
    animator.AddState("Idle", 1.f, true);
    animator.AddState(kTurnState, kTurnSeconds);
    engine::Ref<CardFace> card(&face);
    // The face changes at 0.3 seconds, halfway through the 0.6 second turn. The prize line and the
    // credit follow at its end.
    animator.AddEvent(kTurnState, kFaceChangeAt, [card] {
        if (CardFace* f = card.get()) f->ShowPrizeFace();
    });
    animator.AddEvent(kTurnState, kTurnSeconds, [card] {
        if (CardFace* f = card.get()) f->ShowPrize();
    });
}

// --- CardReward ----------------------------------------------------------------------------------

void CardReward::Awake() {
    Subscribe(CardFace::kPickedEvent, [this](ArgsPtr args) { OnCardPicked(args); });
    // If GetModule throws std::out_of_range, wallet stays null and Awake goes on, so the collect
    // button below is still set up.
    try {
        wallet = &AppFacade::GetModule<PlayerWallet>();
    } catch (const std::out_of_range&) {
        wallet = nullptr;
    }
    if (engine::Button* collect = collectButton.get()) {
        collect->gameObject().SetActive(false);
        engine::Ref<CardReward> self(this);
        collect->onClick.Add([self] {
            if (CardReward* view = self.get()) view->OnCollect();
        });
    }
}

void CardReward::PutData(ArgsPtr args) {
    // One popup serves one request. Replacing it midway would change the base amount and the
    // answer target after cards may already have been paid.
    if (request || !args) {
        CommUtil::Log("CardReward: already holding a request; ignoring more data");
        return;
    }
    request = std::move(args);
    answer_ = PopupAnswer::Of(request);
    kind = request->Get<std::string>(RewardKeys::kSource);
    const double factor = PopupRules::FactorOf(*request);
    if (!PopupRules::Creditable(factor))
        CommUtil::Log("CardReward: an amount that is not finite or below 0 counts as 0");
    // A factor that is not creditable is replaced by 0 before the base amount is worked out, so a
    // bad request still opens a working popup.
    baseAmount = PopupRules::CardBaseAmount(static_cast<float>(PopupRules::Creditable(factor).value_or(0.0)));
    const std::string cap = LocalCurrency::FormatMoney(PopupRules::kCardCap, kCapDecimals);
    if (engine::Text* label = capLabel.get()) label->SetText(cap);
    if (engine::Text* line = capLine.get()) line->SetText(kCapPrefix + cap + kCapSuffix);
    // Each face needs the source kind before it turns, because it passes that kind on with its
    // credit.
    for (const engine::Ref<engine::GameObject>& card : cards)
        if (card)
            if (auto* face = card->GetComponent<CardFace>()) face->sourceKind = kind;
}

void CardReward::OnCardPicked(const ArgsPtr& args) {
    // Picks are refused while an ad is out, once Collect was pressed, and after the last card. The
    // last check also keeps the pick number within prizeFaces.
    if (!args || picking_ || collecting_ || picks >= PopupRules::kCardCount) return;
    auto* card = args->Get<engine::GameObject*>(CardFace::kCardKey);
    CardFace* face = card ? card->GetComponent<CardFace>() : nullptr;
    // Only this popup's own cards.
    if (!face || !card->transform().IsChildOf(transform())) return;
    placement = PopupRules::PlacementFor(kind, PopupRules::Step::Bonus);
    pickRequest = args;
    // Taken now, so no second tap picks it (or another card) while its ad is out.
    if (pickRequest->Callback) pickRequest->Callback(pickRequest);
    // The number is fixed at the tap, since AfterTurn raises picks. While an ad runs picking_
    // holds off other picks, so the number is still right when the card turns.
    const int pick = picks;
    if (pick == 0) {
        TurnCard(*face, baseAmount, 0);
        // One turned card is enough to leave with, so Collect appears after the free pick and does
        // not wait for the others.
        if (engine::Button* collect = collectButton.get()) collect->gameObject().SetActive(true);
        return;
    }
    picking_ = true;
    const double prize = PopupRules::CardPrize(baseAmount, pick);
    const std::string source = kind;
    engine::Ref<CardReward> self(this);
    engine::Ref<CardFace> picked(face);
    // Popup and card are held by references that are checked on return, as either may be destroyed
    // while the ad plays. The prize and source are copied for the same reason.
    CommUtil::ShowRewarded(
        placement,
        [self, picked, prize, pick, source](ArgsPtr result) {
            CardReward* view = self.get();
            // Cleared before the result is looked at, so a failed ad also leaves the popup ready
            // for another pick.
            if (view) view->picking_ = false;
            if (ShowAD::Failed(result)) {
                if (CardFace* f = picked.get()) f->Unlock();
                return;
            }
            if (!view || !picked) {
                // The popup went while the ad played: the prize still lands.
                CoinFlyEffect::Fly(std::nullopt, [prize, source] { RewardCredit::Credit(prize, source); });
                return;
            }
            view->TurnCard(*picked, prize, pick);
            if (pick == PopupRules::kCardCount - 1) {
                // The two second delay leaves room for the 0.6 second turn, so the last prize is
                // normally seen before the popup closes.
                view->closeTimer_ = engine::tweenlib::Tweens::DelayedCall(kCloseDelay, [self] {
                    if (CardReward* v = self.get()) v->Close();
                });
                view->closeTimer_->SetTarget(view);
            }
        },
        true);
}

void CardReward::TurnCard(CardFace& face, double prize, int pick) {
    // The running sum stays in double, while the face stores its prize as float.
    total += prize;
    face.Turn(static_cast<float>(prize), prizeFaces[static_cast<std::size_t>(pick)]);
    AfterTurn();
    EventRecorder::Record(kPickEvent, false);
}

void CardReward::AfterTurn() {
    ++picks;
    if (engine::Text* label = picksLabel.get()) label->SetText(std::to_string(picks) + kPicksSuffix);
    // The previous fill is stopped first, and the new one starts from the amount now shown, so
    // quick picks do not make the bar jump. The second pick, for example, heads for 2/3, or about
    // 0.67.
    engine::tweenlib::Tweens::Kill(progressTween);
    if (engine::GameObject* bar = progressBar.get())
        if (auto* image = bar->GetComponent<engine::Image>()) {
            engine::Ref<engine::Image> fill(image);
            progressTween = engine::tweenlib::Tweens::To(image->fillAmount(), static_cast<float>(picks) / 3.f,
                                                         kFillSeconds, [fill](float v) {
                                                             if (engine::Image* i = fill.get())
                                                                 i->SetFillAmount(v);
                                                         });
            progressTween->SetTarget(this);
        }
    // The card just turned was locked when its pick was accepted, so this loop leaves its picture
    // alone.
    for (const engine::Ref<engine::GameObject>& card : cards)
        if (card)
            if (auto* face = card->GetComponent<CardFace>()) face->ShowOtherFace();
}

void CardReward::OnCollect() {
    // The flag is not reset, so one press is final. It also makes OnCardPicked refuse any further
    // card.
    if (collecting_ || picks == 0) return;
    collecting_ = true;
    if (engine::Button* collect = collectButton.get()) collect->SetInteractable(false);
    placement = PopupRules::PlacementFor(kind, PopupRules::Step::Collect);
    engine::Ref<CardReward> self(this);
    // The ad's result is ignored: the popup closes whether it was shown or not. The event is
    // recorded even if the popup has gone by then.
    CommUtil::ShowInterstitial(
        placement,
        [self](ArgsPtr) {
            EventRecorder::Record(kCollectEvent, false);
            if (CardReward* view = self.get()) view->Close();
        },
        true);
}

void CardReward::OnDestroy() {
    // Both tweens are stopped before anything else, so neither acts on the popup while it is being
    // taken down.
    engine::tweenlib::Tweens::Kill(progressTween);
    engine::tweenlib::Tweens::Kill(closeTimer_);
    // A card turned but closed on before its prize event still pays.
    credited_ = 0;
    for (const engine::Ref<engine::GameObject>& card : cards) {
        if (!card) continue;
        CardFace* face = card->GetComponent<CardFace>();
        // If the first card was paid, the second is still turning and the third is untouched, the
        // first only adds to the sum, the second also starts its flight now, and the third returns
        // false and adds nothing.
        if (face && face->CreditPrize()) credited_ += face->prize;
    }
    if (answer_) {
        ArgsPtr result = Args::New();
        result->Set(RewardKeys::kCredited, credited_);
        (*answer_)(result);
    }
    if (credited_ > 0) AndroidBridge::ShowToast(kToastPrefix + LocalCurrency::FormatMoney(credited_));
    PanelView::OnDestroy();
}

void CardReward::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::CardReward), [](engine::GameObject&
                                                                                         root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.05f, 0.2f}, {0.95f, 0.8f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        auto& view = root.AddComponent<CardReward>();
        view.capLine = &ViewLayout::Label("CapLine", panel.transform(), {0.f, 0.88f}, {1.f, 0.98f}, "", 48);
        view.capLabel = &ViewLayout::Label("Cap", panel.transform(), {0.f, 0.78f}, {1.f, 0.88f}, "", 64);
        ViewLayout::Box("Track", panel.transform(), {0.1f, 0.7f}, {0.9f, 0.74f},
                        engine::Color(0.2f, 0.2f, 0.25f, 1.f));
        engine::Image& bar = ViewLayout::Box("Bar", panel.transform(), {0.1f, 0.7f}, {0.9f, 0.74f},
                                             engine::Color(0.95f, 0.75f, 0.2f, 1.f));
        // The bar has the same anchors as Track, so growing the horizontal fill from 0 to 1
        // gradually covers it.
        bar.SetType(engine::Image::Type::Filled);
        bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
        bar.SetFillAmount(0.f);
        view.progressBar = &bar.gameObject();
        view.picksLabel =
            &ViewLayout::Label("Picks", panel.transform(), {0.f, 0.62f}, {1.f, 0.7f}, "0" + kPicksSuffix, 40);
        for (int i = 0; i < PopupRules::kCardCount; ++i) {
            // The steps of 0.32 with a width of 0.28 give cards at 0.04 to 0.32, 0.36 to 0.64 and
            // 0.68 to 0.96 of the panel, with gaps of 0.04.
            const float left = 0.04f + 0.32f * static_cast<float>(i);
            engine::Button& button =
                ViewLayout::Button("Card" + std::to_string(i + 1), panel.transform(), {left, 0.22f},
                                   {left + 0.28f, 0.58f}, "?", engine::Color(0.3f, 0.3f, 0.55f, 1.f));
            engine::GameObject& card = button.gameObject();
            auto& animator = card.AddComponent<engine::Animator>();
            auto& face = card.AddComponent<CardFace>();
            // The button's own object serves as the face, so a new picture replaces the one on the
            // button.
            face.faceImage = &card;
            face.animator = &animator;
            face.hint =
                &ViewLayout::Label("Hint", card.transform(), {0.f, 0.f}, {1.f, 0.2f}, "Tap", 32).gameObject();
            face.prizeText = &ViewLayout::Label("Prize", card.transform(), {0.f, 0.35f}, {1.f, 0.65f}, "", 40)
                                  .gameObject();
            CardFace::AddTurnAnimation(animator, face);
            view.cards.emplace_back(&card);
        }
        view.collectButton =
            &ViewLayout::Button("CollectButton", panel.transform(), {0.3f, 0.04f}, {0.7f, 0.16f}, "Collect",
                                engine::Color(0.2f, 0.58f, 0.3f, 1.f));
    });
}

}  // namespace Reward
