#pragma once
// Registers the templates of the reward views, so the hub can open them by name.
namespace Reward {

class RewardViews {
public:
    RewardViews() = delete;
    // Safe to call again: a template of the same name is replaced.
    static void RegisterTemplates();
};

}  // namespace Reward
