#pragma once
#include <string>

namespace Ringfall {

// Connects the game's doors into the reward layer to the parts of it that exist: the device
// profile's gates, the hub's money-ring event, and the camera hand-over (the game's camera to the
// view root, the root's camera to the web-page touch controller). Ad-show requests keep their "no
// ad" answer until an ad-show command is registered.
void ConnectRewardLayer();

// Points the HTTP command at the operator's service: its address (without a trailing "/", since
// request paths bring their own) and the cipher key of its host.
void ConnectOperator(const std::string& url);
// The host part of an http(s) address ("" when there is none).
std::string HostOf(const std::string& url);
// Makes the reward layer's view root (kept across scene loads) unless one exists. Without it the
// game keeps its camera to itself.
void CreateRewardRoot();

}  // namespace Ringfall
