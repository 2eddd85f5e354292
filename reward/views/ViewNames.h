#pragma once
// Names under which the reward views are opened through the hub.
#include <string>

namespace Reward {

struct ViewNames {
    inline static const std::string Launch = "LaunchView";
    // The page the launch view's info button and the settings view's two open buttons show.
    inline static const std::string Info = "Policy";
    inline static const std::string Alert = "AlertPopup";
    inline static const std::string Policy = "Policy";
    inline static const std::string RateApp = "RateApp";
    inline static const std::string Setting = "Setting";
    // Behind the settings view's hidden door.
    inline static const std::string DebugBoard = "DebugBoard";
    // The access-code view in front of the debug board.
    inline static const std::string MagicCode = "MagicCode";
    // The in-game reward panel, opened once the game scene is loaded.
    inline static const std::string InGame = "GamePanel";
    // Reward popups, the coin flight and the spinner.
    inline static const std::string Reward = "RewardPopup";
    inline static const std::string DoubleReward = "DoubleReward";
    inline static const std::string CardReward = "CardReward";
    inline static const std::string WebViewReward = "WebViewReward";
    inline static const std::string CoinFly = "CoinFlyEffect";
    inline static const std::string Loading = "Loading";
    inline static const std::string Props = "Props";
    // The new-player guide's step view and the highlight view.
    inline static const std::string Guide = "Guide";
    inline static const std::string HighLight = "HighLight";
    // The floating reward over the game.
    inline static const std::string FloatReward = "FloatReward";
};

}  // namespace Reward
