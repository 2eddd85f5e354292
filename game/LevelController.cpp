/*
 * Keeps a window of platforms alive while the ball works its way down. Init takes a pool and a
 * level and resets the state, SpawnPlatforms then fills the window from the highest index, and
 * each DestructPlatform removes one platform and spawns the next lower one.
 * lastSpawnedPlatformIndex ties these together: between calls it holds the index to spawn next,
 * and it is negative once the level has run out. UnloadLevel drops the pool, so a new Init must
 * come before more spawning.
 */
#include "game/LevelController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/GameController.h"
#include "game/ParticlePlayer.h"
#include "game/PlayerController.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"

namespace Kestrune {

void LevelController::Awake() {
    if (levelDatabase) levelDatabase->Init();
    platformsQueue.reserve(32);
}

// Turns the container, and its child platforms with it, by speed times the fixed step, so the pace
// does not depend on the frame rate.
void LevelController::FixedUpdate() {
    engine::Transform* container = platformsContainer.get();
    if (!container || !projectData) return;
    container->Rotate(
        engine::Vector3(0.0f, engine::Time::fixedDeltaTime() * projectData->platformsRotationSpeed, 0.0f));
}

// Takes over the pool but only borrows the level. Nothing is spawned yet; SpawnPlatforms has to
// follow.
void LevelController::Init(std::unique_ptr<PoolSimple> platformPool_, Level* level_) {
    platformPool = std::move(platformPool_);
    level = level_;
    ResetLevel();
}

// Also runs without a pool, level or project data: each part is skipped if missing, and without a
// level the count is 0.
void LevelController::ResetLevel() {
    moneyDict.clear();
    if (platformPool) platformPool->ReturnToPoolEverything(false);
    platformsQueue.clear();
    const int count = PlatformsCount();
    if (engine::Transform* pillar = pillarTransform.get()) {
        pillar->SetLocalScale(LevelRules::PillarLocalScale(count));
        pillar->SetLocalPosition(LevelRules::PillarLocalPosition(count));
    }
    if (projectData) scaleSwing.Reset(*projectData);
}

void LevelController::SpawnPlatforms(int count) {
    // Must come before the spawning, which looks up each index in moneyDict.
    CalcMoneyIdx();
    const int platforms = PlatformsCount();
    lastSpawnedPlatformIndex = platforms - 1;
    const int spawn = LevelRules::InitialSpawnCount(platforms, count);
    // Each call lowers the member, so the loop walks down by itself: with 20 platforms and a
    // window of 5 it spawns 19 to 15 and leaves 14.
    for (int i = 0; i < spawn; ++i) SpawnAndInitializePlatform(lastSpawnedPlatformIndex);
}

void LevelController::SpawnAndInitializePlatform(int index) {
    // The index moves on even when no platform could be made, so the tower never stalls on one.
    const int platforms = PlatformsCount();
    engine::GameObject* object = platformPool ? platformPool->GetPooledObject(true) : nullptr;
    Platform* platform = object ? object->GetComponent<Platform>() : nullptr;
    if (!platform || !level || index < 0 || index >= platforms) {
        engine::Debug::LogError(
            "LevelController: cannot spawn platform ", index,
            platform ? " (no such platform in the level)" : " (the pool gives no platform)");
        lastSpawnedPlatformIndex -= 1;
        return;
    }

    engine::Transform& platformTransform = object->transform();
    platformTransform.SetParent(platformsContainer.get(), true);
    platformTransform.SetPosition(LevelRules::PlatformPosition(index));
    // Local angles, because the container has been turning since the first spawn; a world angle
    // would put later platforms out of line with the rest.
    platformTransform.SetLocalEulerAngles(LevelRules::PlatformEulerAngles(index));
    object->SetActive(true);
    object->SetName(std::to_string(index));

    // Advances one step per platform made, so the scale depends on the order of spawning, not on
    // the index.
    const float scale = projectData ? scaleSwing.Advance(*projectData) : 1.0f;
    const engine::Color color = LevelRules::PlatformColor(level->levelColorPreset, index, platforms);
    platform->Init(index, level->levelPlatformsData[static_cast<std::size_t>(index)].data, color,
                   LevelRules::PitchValue(index, platforms), scale, defaultPlatformMaterial,
                   obstaclePlatformMaterial);
    platformsQueue.emplace_back(platform);
    AddMoney(index, *platform);
    lastSpawnedPlatformIndex -= 1;
}

void LevelController::CalcMoneyIdx() {
    moneyDict.clear();
    const int levelIndex = GameController::CurrentLevelIndex();
    // Only the presence of a key counts; AddMoney never reads the value.
    for (int index : LevelRules::CalcMoneyIdx(levelIndex, PlatformsCount(), RewardHooks::IsNature()))
        moneyDict[index] = true;
}

void LevelController::AddMoney(int idx, Platform& platform) {
    if (!moneyDict.contains(idx)) return;
    if (!moneyTemplate) {
        engine::Debug::LogWarning("LevelController: platform ", idx,
                                  " carries money but no money template is set");
        return;
    }
    platform.AddMoney(*moneyTemplate);
}

void LevelController::DestructPlatform(Platform& platform) {
    if (platform.hasGoal()) {
        ParticlePlayer::Play(moneyConfetti.get());
        PlayerController::PointUp();
        onMoneyPlatformDestructed.Invoke();
        // The callback captures nothing, so it can still run after this controller is gone.
        Tween::DelayedCall(RewardHooks::kMoneyRingDelay, [] { RewardHooks::RaiseMoneyRing(); });
    }
    platform.DestructObject();
    // The ball always breaks entry 0; any other platform is taken out where it stands.
    auto it =
        std::find_if(platformsQueue.begin(), platformsQueue.end(),
                     [&platform](const engine::Ref<Platform>& entry) { return entry.get() == &platform; });
    if (it != platformsQueue.end()) platformsQueue.erase(it);
    // Below 0 the whole level has been spawned and the queue only shrinks. With 20 platforms and a
    // window of 5, the first 15 breaks each bring a new one and the last 5 bring none.
    if (lastSpawnedPlatformIndex >= 0) SpawnAndInitializePlatform(lastSpawnedPlatformIndex);
}

void LevelController::UnloadLevel() {
    if (platformPool) {
        for (auto& pooled : platformPool->pooledObjects) {
            if (engine::GameObject* object = pooled.get()) {
                // Gone from view at once: the destroy waits for the end of the frame, which is drawn
                // with the next level already in place.
                object->SetActive(false);
                engine::Object::Destroy(object);
            }
        }
    }
    platformsQueue.clear();
    platformPool.reset();
}

// Spawning goes top down and appends, so the front is the highest platform left. Null when the
// queue is empty or the entry's platform no longer exists.
Platform* LevelController::NextPlatform() const {
    if (platformsQueue.empty()) return nullptr;
    return platformsQueue.front().get();
}

}  // namespace Kestrune
