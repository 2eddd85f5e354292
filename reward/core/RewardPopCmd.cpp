#include "reward/core/RewardPopCmd.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Template.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/CommUtil.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/ViewNames.h"
#include "ui/AudioController.h"

namespace Reward {
namespace {

struct PopState {
    // Requests received and not answered yet; the front one is on screen.
    std::deque<ArgsPtr> waiting;
    std::size_t open = 0;
    bool showing = false;
    bool muted = false;
    float savedVolume = 1.f;
};

PopState& State() {
    static PopState state;
    return state;
}

std::optional<std::string> NextPopType() {
    try {
        return AppFacade::GetModule<RemoteConfigModule>().NextPopType();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<int> LevelOf(const Args& args) {
    if (!args.Has(RewardKeys::kLevel)) return std::nullopt;
    try {
        return args.Get<int>(RewardKeys::kLevel);
    } catch (const InvalidCastError&) {
        CommUtil::Log("RewardPopCmd: the level entry is not an int; ignoring it");
        return std::nullopt;
    }
}

}  // namespace

bool RewardPopCmd::IsPageAddress(const std::string& popType) {
    return popType.rfind("http://", 0) == 0 || popType.rfind("https://", 0) == 0;
}

std::string RewardPopCmd::ViewFor(const std::string* popType, const int* level) {
    if (popType) return IsPageAddress(*popType) ? ViewNames::WebViewReward : ViewNames::CardReward;
    if (level && *level % 3 == 0) return ViewNames::DoubleReward;
    return ViewNames::Reward;
}

void RewardPopCmd::Exe(ArgsPtr args, std::string /*cmd*/) {
    if (!args) args = Args::New();
    PopState& state = State();
    // Wrapped before anything is shown, so the answer runs once whatever the popup does.
    ArgsHandler caller = std::move(args->Callback);
    auto answered = std::make_shared<bool>(false);
    args->Callback = [caller, answered](ArgsPtr result) {
        if (*answered) return;
        *answered = true;
        if (caller) caller(result);
        Answered(std::move(result));
    };
    if (state.open++ == 0) BannerAdManager::Instance().HideBanner(AdPlacements::Banner);
    state.waiting.push_back(std::move(args));
    if (!state.showing) ShowNext();
}

void RewardPopCmd::ShowNext() {
    PopState& state = State();
    if (state.showing || state.waiting.empty()) return;
    ArgsPtr args = state.waiting.front();
    state.waiting.pop_front();
    state.showing = true;
    Open(std::move(args));
}

void RewardPopCmd::Open(ArgsPtr args) {
    const std::optional<std::string> popType = NextPopType();
    const std::optional<int> level = LevelOf(*args);
    const std::string view = ViewFor(popType ? &*popType : nullptr, level ? &*level : nullptr);
    if (popType) {
        args->Set(RewardKeys::kPopType, *popType);
        if (view == ViewNames::CardReward) Mute();
    } else if (State().muted) {
        Unmute();
    }
    if (!engine::Templates::Find(AppFacade::ResourcePathOf(view)) || AppFacade::IsQuitting) {
        CommUtil::Log("RewardPopCmd: the popup " + view + " cannot open; answering at once");
        ArgsPtr result = Args::New();
        result->Set(RewardKeys::kNotShown, true);
        ArgsHandler answer = args->Callback;
        answer(result);
        return;
    }
    AppFacade::ShowView(view, std::move(args));
}

void RewardPopCmd::Answered(ArgsPtr /*result*/) {
    PopState& state = State();
    state.showing = false;
    if (state.open > 0) --state.open;
    if (state.open == 0) {
        if (state.muted) Unmute();
        BannerAdManager::Instance().ShowBanner(AdPlacements::Banner);
        return;
    }
    ShowNext();
}

void RewardPopCmd::Mute() {
    PopState& state = State();
    if (state.muted) return;
    state.muted = true;
    // Taken before muting, never while muted: an overlapping request must not keep 0 as the volume.
    state.savedVolume = Kestrune::AudioController::GetVolume();
    // Kept aside first: SetVolume stores the 0, and a run killed now must not keep it.
    PrefsStore::SetFloat(kMutedVolumeKey, state.savedVolume);
    Kestrune::AudioController::SetVolume(0.f);
}

void RewardPopCmd::Unmute() {
    PopState& state = State();
    state.muted = false;
    Kestrune::AudioController::SetVolume(state.savedVolume);
    PrefsStore::DeleteKey(kMutedVolumeKey);
}

void RewardPopCmd::RecoverVolume() {
    if (!PrefsStore::HasKey(kMutedVolumeKey)) return;
    const float volume = PrefsStore::GetFloat(kMutedVolumeKey, 1.f);
    CommUtil::Log("RewardPopCmd: giving back the volume a muted popup kept");
    Kestrune::AudioController::SetVolume(volume);
    PrefsStore::DeleteKey(kMutedVolumeKey);
}

std::size_t RewardPopCmd::OpenRequests() {
    return State().open;
}

std::size_t RewardPopCmd::WaitingRequests() {
    return State().waiting.size();
}

bool RewardPopCmd::Muted() {
    return State().muted;
}

void RewardPopCmd::Reset() {
    State() = PopState{};
}

}  // namespace Reward
