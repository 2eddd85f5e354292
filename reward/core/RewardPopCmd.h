#pragma once
// Opens the reward popup a request asks for: a card popup or the reward page for the next pop type
// of the rotation, else the plain or (every third level) the double popup. One popup at a time:
// a request that comes while another is unanswered waits its turn. While any request is open the
// banner is hidden, and it comes back when the last one is answered; while a card popup is open the
// game is silent, and the sound comes back once none is (also after a run killed while silent).
#include <cstddef>
#include <deque>
#include <string>

#include "reward/base/CommandBase.h"

namespace Reward {

class RewardPopCmd final : public CommandBase {
public:
    // The volume to give back when a run ends while muted (a setting of its own).
    inline static const std::string kMutedVolumeKey = "popup.mutedVolume";

    void Exe(ArgsPtr args, std::string cmd) override;

    // The view a request opens: for a pop type, the page view when it is an http or https address,
    // else the card popup; without one, the double popup for a level divisible by 3, else the plain
    // popup.
    static std::string ViewFor(const std::string* popType, const int* level);
    static bool IsPageAddress(const std::string& popType);

    static std::size_t OpenRequests();
    static std::size_t WaitingRequests();
    static bool Muted();
    // At start: a mute left by a run that ended while a card popup was open is undone.
    static void RecoverVolume();
    // No request open (tests).
    static void Reset();

private:
    static void ShowNext();
    static void Open(ArgsPtr args);
    static void Answered(ArgsPtr result);
    static void Mute();
    static void Unmute();
};

}  // namespace Reward
