#pragma once
#include <string>

namespace Ringfall {

// Connects the game's doors into the reward layer to the parts of it that exist: the device
// profile's gates, the hub's money-ring event and the view root's camera. Ad-show requests keep
// their "no ad" answer until an ad-show command is registered.
void ConnectRewardLayer();

// Points the HTTP command at the operator's service: its address (without a trailing "/", since
// request paths bring their own) and the cipher key of its host.
void ConnectOperator(const std::string& url);
// The host part of an http(s) address ("" when there is none).
std::string HostOf(const std::string& url);

}  // namespace Ringfall
