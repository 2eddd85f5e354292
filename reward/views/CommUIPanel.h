#pragma once
// The reward layer's panel over the game: cash, level and power-up count, the cash display the
// coins fly to, three buttons, and the handlers that turn level wins and money rings into reward
// requests and keep the banner and the guide going.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/base/LiftUI.h"
#include "reward/base/ViewBase.h"
#include "reward/core/EntryButtons.h"
#include "reward/views/ScrollTextBase.h"

namespace Reward {

class GuideModule;
class PlayerWallet;

class CommUIPanel : public OverlayView {
public:
    inline static const std::string kLevelPrefix = "Level ";
    inline static const std::string kCashLiftLayer = "FloatReward";
    static constexpr int kCashLiftOrder = 66;
    static constexpr int kRateAppLevel = 2;
    static constexpr float kRateAppDelay = 0.5f;
    // Event texts (first two parts name the event).
    inline static const std::string kOpenEvent = "panel,open";
    inline static const std::string kWinEvent = "panel,level_win,level,";
    inline static const std::string kWinDoneEvent = "panel,level_win_done,level,";
    inline static const std::string kRingEvent = "panel,money_ring,level,";
    inline static const std::string kRingDoneEvent = "panel,money_ring_done,mode,";
    inline static const std::string kModeParam = ",mode,";
    inline static const std::string kPropsEvent = "panel,props_open";
    // Names of the entry buttons' objects, also the names their show and click events report.
    inline static const std::string kOfferWallEntry = "OfferWallEntry";
    inline static const std::string kPartnerWallEntry = "PartnerWallEntry";
    inline static const std::string kInviteEntry = "InviteEntry";

    PlayerWallet* wallet = nullptr;
    engine::Ref<engine::Button> pageButton;
    engine::Ref<engine::Button> viewButton;
    engine::Ref<ScrollCash> cashLabel;
    engine::Ref<LiftUI> cashLift;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Button> propsButton;
    engine::Ref<engine::Text> propsLabel;
    GuideModule* guide = nullptr;
    // The entry buttons of the reward pages; each shows itself by its own gate.
    engine::Ref<OfferWallBtn> offerWallEntry;
    engine::Ref<PartnerWallBtn> partnerWallEntry;
    engine::Ref<InviteFriendBtn> inviteEntry;
    int smallRewardCount = 0;
    bool smallRewardRecorded = false;

    void UpdateLevel();
    void UpdatePropNum();
    void OnWinLevel();
    void OnGetSmallReward();
    static void ShowRateApp();
    // The panel page, through the web bridge.
    void OpenPanelPage();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnBannerLoaded(const ArgsPtr& args);
    void OnFloatReward(const ArgsPtr& args);
    void ResumeGuide();
};

}  // namespace Reward
