#pragma once
// One ring of the tower: parts around the pillar, re-dressed from a level's layout bytes each time the
// pool hands it out, broken apart when the ball goes through it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/PlatformLook.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class Platform : public engine::Behaviour {
public:
    // The three break tweens of one part.
    struct PlatformTweenHolder {
        std::shared_ptr<TweenCase> xPositionTweenCase;
        std::shared_ptr<TweenCase> yPositionTweenCase;
        std::shared_ptr<TweenCase> rotationPositionTweenCase;

        // Kills each case that exists and has not completed.
        void Kill();
    };

    // A normal part carries kPlatformTag, an obstacle part kObstacleTag; the ball's ground test reads them.
    static constexpr const char* kPlatformTag = "Platform";
    static constexpr const char* kObstacleTag = "Obstacle";
    static constexpr engine::Vector3 SCALE_POSITION{1.4f, 1.0f, 1.4f};
    static constexpr float kSquashTime = 0.15f;
    static constexpr float kBreakTime = 1.0f;
    static constexpr float kBreakTurnTime = 0.4f;

    int platformIndex = 0;
    // The ring's parts in the order of the layout bytes (set by the template).
    std::vector<engine::Ref<engine::Transform>> platformParts;
    std::vector<engine::Ref<engine::Collider>> platformColliders;
    std::vector<PlatformTweenHolder> destructPlatformTweenHolder;
    std::vector<engine::Vector3> defaultPositions;
    std::vector<engine::Quaternion> defaultRotations;
    float pitchValue = 0.0f;
    bool isInititalised = false;
    float defaultScale = 1.0f;
    // Distance of the money pieces from the axis.
    float maxRadius = 1.1f;
    std::vector<engine::Ref<engine::GameObject>> moneyList;
    // How the parts are drawn; empty while the scene has no renderer for them.
    PlatformLook look;

    void Init(int platformIndex_, const std::vector<uint8_t>& elements, const engine::Color& platformColor,
              float pitchValue_, float scale, const engine::Material* defaultMaterial,
              const engine::Material* obstacleMaterial);
    void InitializeComponent();
    void ResetPositions();
    // The bounce feedback: out to SCALE_POSITION and back, 0.15 s each way, on fixed steps.
    void ScalePlatform();
    void AddMoney(const engine::Template& moneyTemplate);
    void RemoveMoney();
    // The break-apart animation; the platform deactivates (back to its pool) when the first part lands.
    void DestructObject();

    bool hasGoal() const { return hasMoneyList_; }
    engine::Vector3 DefaultScaleVector3() const { return {defaultScale, 1.0f, defaultScale}; }
    int PartsCount() const { return static_cast<int>(platformParts.size()); }
    // The tint given by the last Init.
    const engine::Color& platformColor() const { return platformColor_; }

private:
    std::shared_ptr<TweenCase> scaleTweenCase_;
    engine::Color platformColor_ = engine::Color::white;
    bool hasMoneyList_ = false;
};

}  // namespace Kestrune
