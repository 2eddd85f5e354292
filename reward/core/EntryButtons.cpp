/*
 * Shows an entry button only in earn mode with its gate open, and opens its web page on a click.
 * PageEntryButton holds this flow and asks the derived buttons for their gate and address; both
 * event handlers lead to Refresh, which evaluates the conditions afresh.
 */
#include "reward/core/EntryButtons.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/AppConfig.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/WebBridge.h"

namespace Reward {

void PageEntryButton::OnCreated() {
    EarningEntry::OnCreated();
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        // The handler keeps a Ref and tests it before use, in case the click outlives the button.
        button->onClick.Add([self = engine::Ref<PageEntryButton>(this)] {
            if (self) self->OpenPage();
        });
    }
}

void PageEntryButton::OnEarnState(ArgsPtr /*args*/) {
    Refresh();
}

void PageEntryButton::OnRefresh(ArgsPtr /*args*/) {
    Refresh();
}

void PageEntryButton::Refresh() {
    SetShown(DeviceProfile::IsEarnMode() && GateOpen());
}

void PageEntryButton::OpenPage() {
    WebBridge* bridge = WebBridge::Instance();
    const std::string url = PageUrl();
    // An empty address is how a derived button says that it has no page.
    if (!bridge || url.empty()) {
        CommUtil::Log("PageEntryButton: no web bridge or no page address; nothing opens");
        return;
    }
    bridge->OpenPage(url, nullptr);
}

void WallEntryButton::Start() {
    PlayEntrance();
}

void WallEntryButton::OnApplicationPause(bool paused) {
    if (!paused) PlayEntrance();
}

void WallEntryButton::PlayEntrance() {
    // An assigned animator wins over one on the button's own object; with neither, no entrance
    // plays.
    engine::Animator* target = animator ? animator.get() : gameObject().GetComponent<engine::Animator>();
    if (!target) return;
    target->Play(kEntranceStatePrefix + std::to_string(engine::Random::Range(1, kEntranceCount + 1)));
}

bool OfferWallBtn::GateOpen() const {
    return RemoteConfigModule::IsOfferWallCountry();
}

std::string OfferWallBtn::PageUrl() const {
    const std::string& wall = AppConfig::Get().wallPageUrl;
    // The path is not added to an empty address, or OpenPage would take the bare path for a page.
    return wall.empty() ? wall : wall + kPath;
}

bool PartnerWallBtn::GateOpen() const {
    return RemoteConfigModule::IsPartnerWallCountry();
}

std::string PartnerWallBtn::PageUrl() const {
    const std::string& wall = AppConfig::Get().wallPageUrl;
    return wall.empty() ? wall : wall + kPath;
}

void InviteFriendBtn::Start() {
    if (engine::GameObject* shown = badge.get()) shown->SetActive(false);
}

bool InviteFriendBtn::GateOpen() const {
    return RemoteConfigModule::IsInviteOn();
}

std::string InviteFriendBtn::PageUrl() const {
    return AppConfig::Get().invitePageUrl;
}

void InviteFriendBtn::Refresh() {
    // Repeats the base condition because the badge must follow the same result as the button.
    const bool shown = DeviceProfile::IsEarnMode() && GateOpen();
    SetShown(shown);
    if (engine::GameObject* marker = badge.get()) marker->SetActive(shown);
}

}  // namespace Reward
