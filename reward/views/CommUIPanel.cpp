/*
 * Builds the in-game reward overlay and ties it to the game through events. RegisterTemplate
 * assembles the widget tree and stores the widgets in the component; Awake hooks the buttons and
 * subscribes the handlers, and Start fills the labels and asks for the banner. A level win or a
 * money ring becomes a request emitted as RewardPop, and the work that follows the popup sits in
 * the request's callback. Handlers that touch the panel look it up through a Ref first, so an
 * event that arrives after the panel is gone leaves it alone.
 */
#include "reward/views/CommUIPanel.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/core/AppConfig.h"
#include "reward/core/CmdNames.h"
#include "reward/core/GuideModule.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/WebBridge.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// A column at the left edge under the cash bar, above the game's progress bar: clear of the tower in
// the middle and of the count-down button on the right.
constexpr float kEntryLeft = 0.02f;
constexpr float kEntryRight = 0.22f;
constexpr float kEntryTop = 0.865f;
constexpr float kEntryHeight = 0.05f;
constexpr float kEntryGap = 0.01f;
constexpr float kEntranceSeconds = 0.4f;

engine::Button& EntryButton(const std::string& name, engine::Transform& column, int row,
                            const std::string& label, const engine::Color& color) {
    const float top = kEntryTop - static_cast<float>(row) * (kEntryHeight + kEntryGap);
    return ViewLayout::Button(name, column, {kEntryLeft, top - kEntryHeight}, {kEntryRight, top}, label,
                              color);
}

// T needs animator and entryName members, as both are filled in here once the component exists.
// The Animator is added first so that its address is ready for the entry.
template <class T>
T& AddWall(engine::Button& button, const std::string& name) {
    engine::GameObject& object = button.gameObject();
    auto& animator = object.AddComponent<engine::Animator>();
    // State numbers start at 1, so the loop includes kEntranceCount itself: a count of 3 gives the
    // prefix followed by 1, 2 and 3.
    for (int i = 1; i <= WallEntryButton::kEntranceCount; ++i)
        animator.AddState(WallEntryButton::kEntranceStatePrefix + std::to_string(i), kEntranceSeconds);
    T& entry = object.AddComponent<T>();
    entry.animator = &animator;
    entry.entryName = name;
    return entry;
}

// GetModule reports a missing module with std::out_of_range; turning that into null lets the panel
// run without it. Other exceptions still pass through, and callers have to check the pointer.
template <class T>
T* ModuleOrNull() {
    try {
        return &AppFacade::GetModule<T>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Asked by OnBannerLoaded, so that a banner finishing its load does not appear while one of these
// popups is up.
bool AnyRewardPopupActive() {
    return AppFacade::IsViewActive(ViewNames::Reward) || AppFacade::IsViewActive(ViewNames::DoubleReward) ||
           AppFacade::IsViewActive(ViewNames::CardReward) ||
           AppFacade::IsViewActive(ViewNames::WebViewReward);
}

// A button the template did not set is skipped, so Awake can hook its buttons without checking
// each one.
void Hook(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

}  // namespace

void CommUIPanel::Awake() {
    EventRecorder::Record(kOpenEvent, false);
    // The callbacks below hold this Ref instead of a raw this, since they may run after the panel
    // has been destroyed.
    engine::Ref<CommUIPanel> self(this);
    // Turns a member function into a click action that first checks whether the panel still
    // exists.
    auto onSelf = [self](void (CommUIPanel::*method)()) {
        return [self, method] {
            if (CommUIPanel* panel = self.get()) (panel->*method)();
        };
    };
    Hook(pageButton.get(), onSelf(&CommUIPanel::OpenPanelPage));
    Hook(viewButton.get(), [] { AppFacade::ShowView(ViewNames::Setting); });
    Hook(propsButton.get(), [] {
        EventRecorder::Record(kPropsEvent, false);
        AppFacade::ShowView(ViewNames::Props);
    });
    // Both pointers stay null when the module is missing; ResumeGuide checks guide for that
    // reason.
    wallet = ModuleOrNull<PlayerWallet>();
    guide = ModuleOrNull<GuideModule>();
    // Earn mode can change after Start has run, so the guide gets another chance to begin here.
    Subscribe(BaseEventNames::EarnStateChanged, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get()) panel->ResumeGuide();
    });
    // The new value is read from the wallet, not from the event's arguments, so the label follows
    // the stored balance whatever the event carries.
    Subscribe(PlayerWallet::CashChanged, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get())
            if (ScrollCash* label = panel->cashLabel.get()) label->SetValue(PlayerWallet::Cash());
    });
    Subscribe(AdPlacements::BannerLoadedEvent, [self](ArgsPtr args) {
        if (CommUIPanel* panel = self.get()) panel->OnBannerLoaded(args);
    });
    Subscribe(CmdNames::FloatReward, [self](ArgsPtr args) {
        if (CommUIPanel* panel = self.get()) panel->OnFloatReward(args);
    });
    Subscribe(CmdNames::LevelChanged, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get()) panel->UpdateLevel();
    });
    Subscribe(CmdNames::LevelWin, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get()) panel->OnWinLevel();
    });
    Subscribe(CmdNames::MoneyRing, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get()) panel->OnGetSmallReward();
    });
    Subscribe(CmdNames::PropsChanged, [self](ArgsPtr) {
        if (CommUIPanel* panel = self.get()) panel->UpdatePropNum();
    });
    // Shows the current count at once instead of waiting for the first PropsChanged event.
    UpdatePropNum();
}

void CommUIPanel::Start() {
    // OnBannerLoaded asks again when a load of this placement is reported.
    BannerAdManager::Instance().ShowBanner(AdPlacements::Banner);
    if (ScrollCash* label = cashLabel.get()) label->SetValue(PlayerWallet::Cash());
    UpdateLevel();
    ResumeGuide();
}

// Runs from Start and again on each EarnStateChanged, so StartGuide can be called more than once
// while earn mode is on.
void CommUIPanel::ResumeGuide() {
    if (guide && DeviceProfile::IsEarnMode()) guide->StartGuide();
}

void CommUIPanel::UpdateLevel() {
    // Refreshes the level's reward along with the label, because OnWinLevel later takes its factor
    // from this same module.
    if (auto* config = ModuleOrNull<RemoteConfigModule>()) config->UpdateLevelReward();
    if (engine::Text* label = levelLabel.get())
        label->SetText(kLevelPrefix + std::to_string(PlayerWallet::Level()));
}

void CommUIPanel::UpdatePropNum() {
    if (engine::Text* label = propsLabel.get()) label->SetText(std::to_string(PlayerWallet::Props()));
}

void CommUIPanel::OnFloatReward(const ArgsPtr& args) {
    LiftUI* lift = cashLift.get();
    if (!lift) return;
    // The presence of the flag key decides, not its value. Missing arguments or a missing key put
    // the cash display back with Reset, so the sender ends a lift by emitting the event without
    // the flag.
    if (args && args->Has(CommUtil::kFlagKey))
        lift->Lift(kCashLiftLayer, kCashLiftOrder);
    else
        lift->Reset();
}

// The event reports a load for some placement. Missing arguments, a placement of the wrong type,
// another placement or an open reward popup all end here without showing anything.
void CommUIPanel::OnBannerLoaded(const ArgsPtr& args) {
    if (!args) return;
    std::string placement;
    try {
        placement = args->Get<std::string>(AdPlacements::PlacementKey);
    } catch (const InvalidCastError&) {
        return;
    }
    if (placement != AdPlacements::Banner || AnyRewardPopupActive()) return;
    BannerAdManager::Instance().ShowBanner(AdPlacements::Banner);
}

void CommUIPanel::OnWinLevel() {
    // Level and mode are copied now because the callback runs later, when the wallet may already
    // be on another level; both events and the rating check then speak of the level that was won.
    const int level = PlayerWallet::Level();
    const std::string mode = RemoteConfigModule::popMode;
    // Level 2 with a mode called x gives "panel,level_win,level,2,mode,x".
    EventRecorder::Record(kWinEvent + std::to_string(level) + kModeParam + mode, false);
    // Outside earn mode the win is recorded but no popup is requested, so the callback below, with
    // its call to NextLevelButton, does not exist for that win.
    if (!DeviceProfile::IsEarnMode()) return;
    auto* config = ModuleOrNull<RemoteConfigModule>();
    ArgsPtr args = Args::New();
    args->Set(RewardKeys::kSource, RewardKeys::kSourcePanelWin);
    // Without the config module the factor is 0, yet the request still goes out, because its
    // callback is what moves the game to the next level.
    args->Set(RewardKeys::kFactor, config ? config->CurrentLevelReward() : 0.f);
    // Every third level win opens the double popup.
    args->Set(RewardKeys::kLevel, level);
    // Captures only values, not the panel, so the game can move on even if the panel is destroyed
    // while the popup is open.
    args->Callback = [level, mode](ArgsPtr) {
        EventRecorder::Record(kWinDoneEvent + std::to_string(level) + kModeParam + mode, false);
        if (Kestrune::GameController* game = Kestrune::GameController::Instance())
            game->NextLevelButton();
        else
            CommUtil::Log("CommUIPanel: a level-win reward came back with no game running");
        // HadShowAppRate is tested now, while the country is tested in ShowRateApp once the delay
        // of half a second is over.
        if (level == kRateAppLevel && !DeviceProfile::HadShowAppRate())
            engine::tweenlib::Tweens::DelayedCall(kRateAppDelay, [] { ShowRateApp(); });
    };
    AppFacade::Emit(CmdNames::RewardPop, args);
}

void CommUIPanel::OnGetSmallReward() {
    // Counts every ring over the panel's lifetime and travels as the click count: the first
    // request carries 1, the second 2.
    ++smallRewardCount;
    const int level = PlayerWallet::Level();
    const float factor = RemoteConfigModule::RewardForLevel(level);
    const std::string mode = RemoteConfigModule::popMode;
    // The ring event is recorded for the first ring of this panel only, whereas the done event
    // below is recorded each time a request is answered.
    if (!smallRewardRecorded) {
        smallRewardRecorded = true;
        EventRecorder::Record(kRingEvent + std::to_string(level) + kModeParam + mode, false);
    }
    ArgsPtr args = Args::New();
    args->Set(RewardKeys::kSource, RewardKeys::kSourcePanelRing);
    args->Set(RewardKeys::kFactor, factor);
    args->Set(RewardKeys::kClicks, smallRewardCount);
    args->Callback = [mode](ArgsPtr) { EventRecorder::Record(kRingDoneEvent + mode, false); };
    AppFacade::Emit(CmdNames::RewardPop, args);
}

// Static, so the delayed call in OnWinLevel needs no live panel.
void CommUIPanel::ShowRateApp() {
    if (RemoteConfigModule::IsRateCountry()) AppFacade::ShowView(ViewNames::RateApp);
}

void CommUIPanel::OpenPanelPage() {
    const std::string& page = AppConfig::Get().panelPageUrl;
    WebBridge* bridge = WebBridge::Instance();
    // Both a running bridge and a configured address are needed. When both are missing, the log
    // names the bridge.
    if (!bridge || page.empty()) {
        CommUtil::Log(bridge ? "CommUIPanel: no panel page configured"
                             : "CommUIPanel: no web bridge running");
        return;
    }
    bridge->OpenPage(page, nullptr);
}

void CommUIPanel::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::InGame), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        // The component is added before its widgets exist. The assignments below must be complete
        // before Awake runs, because Hook skips null buttons and would leave them dead.
        auto& panel = root.AddComponent<CommUIPanel>();
        engine::GameObject& bar =
            ViewLayout::Area("TopBar", content.transform(), {0.f, 0.952f}, {1.f, 0.998f});

        // The cash display: coins fly to it; the guide points at its cash-out button.
        engine::Image& cash = ViewLayout::Box(CoinFlyEffect::kCashTarget, bar.transform(), {0.03f, 0.1f},
                                              {0.5f, 0.9f}, engine::Color(0.1f, 0.1f, 0.16f, 0.85f));
        // The box lets touches through; the cash-out button inside it is a separate object that
        // still takes its own.
        cash.SetRaycastTarget(false);
        // ObjectRegistry goes on the objects whose names come from CoinFlyEffect or GuideModule
        // constants. Keep using those constants here, so that the name on the object and the name
        // those classes use stay the same.
        cash.gameObject().AddComponent<ObjectRegistry>();
        panel.cashLift = &cash.gameObject().AddComponent<LiftUI>();
        engine::Text& cashText =
            ViewLayout::Label("Cash", cash.transform(), {0.05f, 0.f}, {0.7f, 1.f}, "", 44);
        panel.cashLabel = &cashText.gameObject().AddComponent<ScrollCash>();
        panel.pageButton =
            &ViewLayout::Button(GuideModule::kCashTarget, cash.transform(), {0.72f, 0.12f}, {0.98f, 0.88f},
                                "Cash out", engine::Color(0.2f, 0.58f, 0.3f, 1.f));
        panel.pageButton->gameObject().AddComponent<ObjectRegistry>();
        panel.pageButton->gameObject().AddComponent<LiftUI>();

        // Created empty; UpdateLevel writes the text from Start onwards.
        panel.levelLabel = &ViewLayout::Label("Level", bar.transform(), {0.5f, 0.f}, {0.72f, 1.f}, "", 44);

        panel.propsButton = &ViewLayout::Button(GuideModule::kPropsTarget, bar.transform(), {0.73f, 0.1f},
                                                {0.86f, 0.9f}, "", engine::Color(0.55f, 0.3f, 0.75f, 1.f));
        panel.propsButton->gameObject().AddComponent<ObjectRegistry>();
        panel.propsButton->gameObject().AddComponent<LiftUI>();
        panel.propsLabel =
            &ViewLayout::Label("PropsCount", panel.propsButton->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 44);

        panel.viewButton = &ViewLayout::Button("SettingButton", bar.transform(), {0.87f, 0.1f}, {0.97f, 0.9f},
                                               "...", engine::Color(0.25f, 0.35f, 0.6f, 1.f));

        // Where the guide's first step points: the play field. It takes no touches of its own, so
        // the game's input zone under it keeps them.
        engine::Image& start = ViewLayout::Box(GuideModule::kStartTarget, content.transform(), {0.3f, 0.2f},
                                               {0.7f, 0.3f}, engine::Color(0.f, 0.f, 0.f, 0.f));
        start.SetRaycastTarget(false);
        start.gameObject().AddComponent<engine::Button>();
        start.gameObject().AddComponent<ObjectRegistry>();

        // The row numbers 0, 1 and 2 place the entries from top to bottom and must differ, or two
        // buttons would cover each other.
        engine::Button& offer = EntryButton(kOfferWallEntry, content.transform(), 0, "Offers",
                                            engine::Color(0.85f, 0.55f, 0.1f, 1.f));
        panel.offerWallEntry = &AddWall<OfferWallBtn>(offer, kOfferWallEntry);
        engine::Button& partner = EntryButton(kPartnerWallEntry, content.transform(), 1, "Partners",
                                              engine::Color(0.15f, 0.5f, 0.7f, 1.f));
        panel.partnerWallEntry = &AddWall<PartnerWallBtn>(partner, kPartnerWallEntry);
        engine::Button& invite = EntryButton(kInviteEntry, content.transform(), 2, "Invite",
                                             engine::Color(0.7f, 0.25f, 0.4f, 1.f));
        // Added directly instead of through AddWall, so this entry gets no Animator and no
        // entrance states.
        auto& inviteEntry = invite.gameObject().AddComponent<InviteFriendBtn>();
        inviteEntry.entryName = kInviteEntry;
        // A dot on the button's corner that comes and goes with it.
        engine::Image& badge = ViewLayout::Box("InviteBadge", invite.transform(), {0.82f, 0.7f},
                                               {0.98f, 0.98f}, engine::Color(0.95f, 0.15f, 0.15f, 1.f));
        // Without this the badge would catch touches on the corner of the button it covers.
        badge.SetRaycastTarget(false);
        inviteEntry.badge = &badge.gameObject();
        panel.inviteEntry = &inviteEntry;
    });
}

}  // namespace Reward
