#pragma once
// The in-game settings: a gear in the top-right corner that reveals a column of buttons (sound,
// vibration, consent, privacy policy), on a canvas of its own above the HUD.
#include <functional>

#include "engine/core/Transform.h"

namespace Ringfall {

struct SettingsMenu {
    // For the input zone: whether the column is out, and how to put it away.
    std::function<bool()> isOpen;
    std::function<void()> hide;
};

SettingsMenu BuildSettingsMenu(engine::Transform* parent = nullptr);

inline constexpr const char* kPrivacyPolicyUrl = "https://example.com/ringfall/privacy";

}  // namespace Ringfall
