#include "reward/views/RewardViews.h"

#include "reward/views/AlertPopup.h"
#include "reward/views/LaunchView.h"
#include "reward/views/Policy.h"
#include "reward/views/RateApp.h"
#include "reward/views/Setting.h"

namespace Reward {

void RewardViews::RegisterTemplates() {
    AlertPopup::RegisterTemplate();
    LaunchView::RegisterTemplate();
    Policy::RegisterTemplate();
    RateApp::RegisterTemplate();
    Setting::RegisterTemplate();
}

}  // namespace Reward
