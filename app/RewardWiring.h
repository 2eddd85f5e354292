#pragma once
namespace Ringfall {

// Connects the game's doors into the reward layer to the parts of it that exist: the device
// profile's gates, the hub's money-ring event and the view root's camera. Ad-show requests keep
// their "no ad" answer until an ad-show command is registered.
void ConnectRewardLayer();

}  // namespace Ringfall
