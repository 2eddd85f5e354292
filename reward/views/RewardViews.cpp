/*
 * Calls the template registration of each reward view in one pass, and keeps no state.
 */
#include "reward/views/RewardViews.h"

#include "reward/views/AlertPopup.h"
#include "reward/views/CardReward.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/CommUIPanel.h"
#include "reward/views/DoubleReward.h"
#include "reward/views/FloatRewardLayer.h"
#include "reward/views/Guide.h"
#include "reward/views/HighLight.h"
#include "reward/views/LaunchView.h"
#include "reward/views/Loading.h"
#include "reward/views/MagicCode.h"
#include "reward/views/Policy.h"
#include "reward/views/Props.h"
#include "reward/views/RateApp.h"
#include "reward/views/Reward.h"
#include "reward/views/Setting.h"
#include "reward/views/TestBoard.h"
#include "reward/views/WebViewReward.h"

namespace Reward {

// A view left out of this list does not get its template registered here, so a new view needs both
// its include above and a call below.
void RewardViews::RegisterTemplates() {
    AlertPopup::RegisterTemplate();
    LaunchView::RegisterTemplate();
    Policy::RegisterTemplate();
    RateApp::RegisterTemplate();
    Setting::RegisterTemplate();
    // Inside this namespace the plain name Reward finds the popup class, not the namespace around
    // it.
    Reward::RegisterTemplate();
    DoubleReward::RegisterTemplate();
    CardReward::RegisterTemplate();
    CoinFlyEffect::RegisterTemplate();
    // This class lives in a namespace of its own, also called Loading, hence the full path.
    Tolvane::View::Loading::Loading::RegisterTemplate();
    Props::RegisterTemplate();
    FloatRewardLayer::RegisterTemplate();
    TestBoard::RegisterTemplate();
    MagicCode::RegisterTemplate();
    WebViewReward::RegisterTemplate();
    CommUIPanel::RegisterTemplate();
    Guide::RegisterTemplate();
    HighLight::RegisterTemplate();
}

}  // namespace Reward
