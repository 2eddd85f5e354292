#pragma once
// Keys of a reward request and of its answer, and the source kinds a request names. Every popup,
// the reward-popup command and the callers that ask for a reward use these.
#include <string>

namespace Reward {

struct RewardKeys {
    // Request.
    inline static const std::string kSource = "source";
    // The reward amount in US dollars (float).
    inline static const std::string kFactor = "factor";
    inline static const std::string kClicks = "clicks";
    inline static const std::string kLevel = "level";
    // Set by the reward-popup command: the pop type of the rotation (a card kind or a page address).
    inline static const std::string kPopType = "popType";

    // Answer: the US dollars the popup credited or has on its way (double), and a flag set when
    // the popup could not open.
    inline static const std::string kCredited = "credited";
    inline static const std::string kNotShown = "notShown";

    // Source kinds.
    inline static const std::string kSourceFloat = "float";
    inline static const std::string kSourceCountDown = "countdown";
    inline static const std::string kSourcePanelWin = "panelWin";
    inline static const std::string kSourcePanelRing = "panelRing";
};

}  // namespace Reward
