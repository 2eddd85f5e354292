#pragma once
// The look of the placeholder ads, shared by the placeholder ad module's canvas and the desktop ad
// SDKs' panels: a banner strip, an interstitial panel with a close button and a rewarded-video
// panel with its buttons, all built on a screen canvas.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Kestrune {

class PlaceholderAdLook {
public:
    PlaceholderAdLook() = delete;

    struct Panel {
        engine::GameObject* root = nullptr;
        engine::Text* title = nullptr;
        engine::Text* body = nullptr;
    };

    // A strip along the bottom edge, full width, with a label.
    static Panel BannerStrip(engine::Transform& screen, const std::string& label);
    // Opaque and full-screen: taps meant for the game behind it land on the ad, as with a real one.
    static Panel Interstitial(engine::Transform& screen, const std::string& body,
                              std::function<void()> onClose);
    // Without `onReward` the panel has no reward button (the reward comes at the end of a count-down).
    static Panel RewardedVideo(engine::Transform& screen, const std::string& body,
                               std::function<void()> onReward, std::function<void()> onClose);
};

}  // namespace Kestrune
