#pragma once
namespace Ringfall {

// Connects the game's doors into the reward layer to the parts of it that exist: the device
// profile's gates, the hub's money-ring event, and the camera hand-over (the game's camera to the
// view root, the root's camera to the web-page touch controller). Ad-show requests keep their "no
// ad" answer until an ad-show command is registered.
void ConnectRewardLayer();

// Makes the reward layer's view root (kept across scene loads) unless one exists. Without it the
// game keeps its camera to itself.
void CreateRewardRoot();

}  // namespace Ringfall
