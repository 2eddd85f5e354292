#pragma once
// Turns one level into a spinning tower: a sliding window of pooled platforms, the top of the level
// first, one lower platform spawned for each one the ball breaks.
#include <map>
#include <memory>
#include <vector>

#include "core/PoolSimple.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/LevelDatabase.h"
#include "game/LevelRules.h"
#include "game/Platform.h"
#include "game/ProjectData.h"

namespace engine {
class Material;
}

namespace Kestrune {

class LevelController : public engine::Behaviour {
public:
    static constexpr float PLATFORM_ROTATE_VALUE = LevelRules::PLATFORM_ROTATE_VALUE;
    static constexpr float PLATFORM_POSITION_VALUE = LevelRules::PLATFORM_POSITION_VALUE;

    std::shared_ptr<const ProjectData> projectData;
    std::shared_ptr<LevelDatabase> levelDatabase;
    engine::Ref<engine::Transform> platformsContainer;
    engine::Ref<engine::Transform> pillarTransform;
    const engine::Template* moneyTemplate = nullptr;
    // Played when a money platform breaks; any object with a particle effect, or none.
    engine::Ref<engine::GameObject> moneyConfetti;

    std::unique_ptr<PoolSimple> platformPool;
    // The level being played; owned by levelDatabase.
    Level* level = nullptr;

    PlatformScaleSwing scaleSwing;
    int lastSpawnedPlatformIndex = 0;
    std::vector<engine::Ref<Platform>> platformsQueue;
    std::map<int, bool> moneyDict;

    // Materials the platforms are dressed with (the game flow's).
    const engine::Material* defaultPlatformMaterial = nullptr;
    const engine::Material* obstaclePlatformMaterial = nullptr;

    void Init(std::unique_ptr<PoolSimple> platformPool_, Level* level_);
    void ResetLevel();
    void SpawnPlatforms(int count);
    void SpawnAndInitializePlatform(int index);
    void CalcMoneyIdx();
    void AddMoney(int idx, Platform& platform);
    // The ball broke `platform` (always the queue's entry 0).
    void DestructPlatform(Platform& platform);
    // Destroys every platform the pool made and drops the pool.
    void UnloadLevel();

    Platform* NextPlatform() const;
    int PlatformsQueueCount() const { return static_cast<int>(platformsQueue.size()); }
    float currentScaleValue() const { return scaleSwing.currentScaleValue; }
    bool isScaleGrow() const { return scaleSwing.isScaleGrow; }

    // Raised when a money ring broke (after the ball was released).
    engine::Event<> onMoneyPlatformDestructed;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    int PlatformsCount() const { return level ? level->PlatformsCount() : 0; }
};

}  // namespace Kestrune
