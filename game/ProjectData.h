#pragma once
// The game's tuning asset, read by the game flow, the tower builder and the ball.
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrune {

struct ProjectData {
    // Switch the main camera to orthographic projection at game start.
    bool isOrthographicCamera = false;
    // Rings one press must break before each further ring feeds the combo bar.
    int comboStartColums = 2;
    // Rings that fill the combo bar from empty; each adds 1 / comboRequireColums.
    int comboRequireColums = 20;
    // Seconds in which a full combo bar drains to empty.
    float comboActiveTime = 2.5f;
    // Bounds and step of the ping-pong platform size.
    float minScaleValue = 0.95f;
    float maxScaleValue = 1.3f;
    float scaleStep = 0.03f;
    // Spin of the tower about its vertical axis, degrees per second.
    float platformsRotationSpeed = 60.0f;
    // Seconds of the ball's drop onto the next ring.
    float playerFallTime = 0.05f;
    // Seconds in which a held ball above an obstacle part may still be released.
    float playerSafeTime = 0.05f;
    // Kept for a revive offer; the game flow does not consult it.
    int minReviveScore = 10;

    // Every field is optional (absent means the default above); present fields must be of the right type
    // and in a sane range, unknown fields are rejected. Throws engine::AssetError naming file and field.
    static ProjectData FromJson(const nlohmann::json& asset, const std::string& file);
    // Reads the tuning asset from the assets folder.
    static ProjectData Load(const std::string& relative = "project_data.json");
};

// The framework's empty settings asset type; nothing reads it.
struct GameSettings {};

}  // namespace Kestrune
