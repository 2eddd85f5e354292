#pragma once
// What the floating reward buttons and their controllers share: the display styles, the click event
// and its source key. Any other style text shows neither button.
#include <string>

namespace Reward {

struct FloatStyles {
    inline static const std::string kBubbleA = "bubbleA";
    inline static const std::string kBubbleB = "bubbleB";
    inline static const std::string kParachute = "parachute";

    // Raised by both button kinds; each controller answers only clicks from its own buttons.
    inline static const std::string ClickEvent = "float.click";
    inline static const std::string kSourceKey = "source";

    static bool IsBubble(const std::string& style) { return style == kBubbleA || style == kBubbleB; }
};

}  // namespace Reward
