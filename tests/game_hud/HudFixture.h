/*
 * Each test starts from the same state because SetUp clears the static state of the engine, the
 * tweens and the reward layer before building anything, and TearDown clears it again. A derived
 * fixture that overrides either method has to call this one too. Time moves just when a test asks
 * for frames.
 */
#pragma once
// A fresh engine with one tween scheduler, a fresh hub and preference store, and an 1080 x 1920
// screen, for the HUD and presentation tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerSource.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"
#include "tween/Tween.h"

namespace hud_test {

// Exact binary steps keep sums of deltas exact.
constexpr double kStep = 0.125;

class HudFixture : public ::testing::Test {
protected:
    // Clearing comes first: ResetAll ends by resetting the screen, which would undo the size set
    // here.
    void SetUp() override {
        ResetAll();
        engine::Screen::SetSize(1080, 1920);
        auto& go = engine::GameObject::Create("Tween");
        scheduler = &go.AddComponent<Kestrune::Tween>();
        scheduler->Init(300, 30, 0, false);
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        engine::Time::SetTimeScale(1.0f);
        Reward::AppFacade::Reset();
        // Preferences live in memory, so a test neither reads nor changes stored ones.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Reward::PrefsStore::UnloadSalt();
        Reward::DeviceProfile::ResetMemory();
        Kestrune::RewardHooks::ResetHandlers();
        engine::PointerSource::Install(nullptr);
        engine::PointerSource::manual().Reset();
        engine::Screen::Reset();
    }

    // At the default step eight frames make exactly one second, and four make 0.5.
    static void Frames(int n, double dt = kStep) { engine::Engine::StepFrames(n, dt); }

    Kestrune::Tween* scheduler = nullptr;
};

inline engine::PointerState At(float x, float y, bool held) {
    engine::PointerState state;
    state.position = engine::Vector2(x, y);
    state.held = held;
    state.present = true;
    return state;
}

}  // namespace hud_test
