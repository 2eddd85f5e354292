#pragma once
// The ball and the one-touch mechanic: while the finger is down a fall routine drops the ball through
// the ring under it, ring after ring, on fixed-step tweens; an obstacle part under the ball kills it
// unless the combo bar is full or the finger lifts within the grace window.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/ProjectData.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class LevelController;
class Platform;

class PlayerController : public engine::Behaviour {
public:
    using OnPlayerDown = engine::Event<bool>;
    using OnPlayerDestructPlatform = engine::Event<Platform*>;
    using OnGameStarted = engine::Event<>;

    static constexpr float PITCH_MIN = 1.0f;
    static constexpr float PITCH_MAX = 2.0f;
    // Radius of the ground test under the ball.
    static constexpr float kGroundTestRadius = 0.1f;
    // Seconds before the debris of a broken ball is hidden.
    static constexpr float kDebrisTime = 2.0f;
    // Below this a full bar shows its warning.
    static constexpr float kComboWarningLevel = 0.2f;

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::GameObject> playerDestructedModel;
    engine::Ref<engine::GameObject> playerTrailParticleSystem;
    std::shared_ptr<const ProjectData> projectData;
    float playerOffset = 0.45f;
    engine::Ref<LevelController> levelController;
    engine::Ref<engine::GameObject> comboObject;
    // The bar's fill (0..1), white while counting and red when full; none in a scene without a HUD.
    engine::Ref<engine::Image> comboFillbarImage;
    engine::Ref<engine::GameObject> comboWarningObject;
    engine::Ref<engine::GameObject> comboParticleSystem;

    int comboStartColums = 5;
    int comboRequireColums = 10;
    float comboActiveTime = 1.0f;
    float comboTimePerDestruct = 0.1f;
    bool isComboEnabled = false;
    float comboTimer = 0.0f;
    bool isComboReached = false;
    int destructInARow = 0;

    engine::RoutineHandle jumpRoutine;
    std::shared_ptr<TweenCase> movementTween;
    std::vector<engine::Ref<engine::Rigidbody>> destructRigidbodies;
    std::vector<engine::Vector3> desctructPlayerPositions;

    OnPlayerDown onPlayerDown;
    OnPlayerDestructPlatform onPlayerDestructPlatform;
    OnGameStarted onGameStarted;

    bool isEnabled = true;
    bool isGameStarted = false;
    std::shared_ptr<TweenCase> disableTweenCase;
    bool mouseDown = false;
    float vibrationCooldown = 0.07f;
    float vibrationTime = std::numeric_limits<float>::lowest();
    bool UsingProps = false;

    static PlayerController* instance();

    // Places and resets the ball for a new or replayed level.
    void Init();
    void MouseDown();
    void MouseUp();
    static void PointDown();
    static void PointUp();
    void Revive();
    static void SetUserProps(bool use);
    static void PlayBounceSound();
    static void PlayDestructSound(float pitch);
    bool IsGameStarted() const { return isGameStarted; }

    // The combo bar as it would be drawn: fill 0..1 and white while counting, red when full.
    float comboFillAmount() const { return comboFillAmount_; }
    const engine::Color& comboFillColor() const { return comboFillColor_; }
    // True while the fall routine of the latest press runs.
    bool IsFalling() const { return jumpRoutine.IsRunning(); }

    // The ground test: an obstacle part under the ball at the platform's height.
    bool CheckPlatformGround(const Platform& platform);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine JumpRoutine();
    void Landing(const engine::Ref<Platform>& platform);
    void Die(Platform* platform);
    void DestructPlayer();
    void DisableCombo();
    static bool IsVibrationSettingOn();
    void LongVibration();
    void ShortVibration();
    float GetDeltaTime() const;
    void SetComboFill(float amount);
    void SetComboColor(const engine::Color& color);
    engine::Transform* Ball() const { return playerTransform.get(); }
    Platform* NextPlatform() const;

    bool continueFall_ = true;
    float comboFillAmount_ = 0.0f;
    engine::Color comboFillColor_ = engine::Color::white;
    std::vector<engine::Collider*> overlapBuffer_;
};

}  // namespace Kestrune
