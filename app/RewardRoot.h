#pragma once
// The reward layer's root on the start-up scene: a screen canvas with the scene, panel and overlay
// layers, the dim mask and the cover, and the entry component that starts the layer.
namespace Reward {
class Entry;
}

namespace Ringfall {

inline constexpr const char* kRewardRootObject = "RewardRoot";

Reward::Entry& BuildRewardRoot();

}  // namespace Ringfall
