#pragma once
#include <string>

namespace Ringfall {

// Connects the game's doors into the reward layer: the device profile's gates, the ad-show command
// for interstitials and rewarded videos, the wallet's level, the hub's money-ring event and the view
// root's camera (and the root's camera to the web-page touch controller); and registers the reward
// views' templates. An ad request made while no ad-show command is registered is answered "no ad"
// on the next frame.
void ConnectRewardLayer();

// Whether the reward layer starts with the start-up scene: its root is then the layer's entry. The
// window run and the reward run switch it on; the plain headless bot and most tests leave it off.
void SetRewardLayerEnabled(bool enabled);
bool RewardLayerEnabled();

// Points the reward layer's configuration and the HTTP command at the operator's service: its
// address (without a trailing "/", since request paths bring their own) and the cipher key of its host.
void ConnectOperator(const std::string& url);
// The host part of an http(s) address ("" when there is none).
std::string HostOf(const std::string& url);

// Makes the reward layer's view root (kept across scene loads) unless one exists. Without it the
// game keeps its camera to itself.
void CreateRewardRoot();

}  // namespace Ringfall
