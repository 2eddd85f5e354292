/*
 * Puts the state that engine and reward layer share across the process back to a known start
 * before and after each test, so that nothing set, stored or registered in one reaches the next. A
 * fixture that overrides SetUp calls this one first, as it would wipe whatever was prepared
 * earlier; in TearDown the fixture's own clean-up comes before it.
 */
#pragma once
// A fresh engine, hub, preference store and device for every reward-layer test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestDeviceServices.h"
#include "engine/ui/UiProjection.h"
#include "reward/base/AppFacade.h"
#include "reward/base/ChanceDraw.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EarningEntry.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/PrefsStore.h"

class RewardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    // Static and free of test state, so a test can also call it between the passes of a loop.
    static void ResetAll() {
        engine::Engine::Reset();
        Reward::AppFacade::Reset();
        engine::UiProjection::Set(nullptr);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        // The salt in memory belongs to the store just replaced. Kept, it would form keys for a
        // store that does not hold it.
        Reward::PrefsStore::UnloadSalt();
        Reward::DeviceProfile::ResetMemory();
        Reward::EarningEntry::ResetReports();
        Reward::EventRecorder::Reset();
        Reward::ChanceDraw::Reset(7);
        Reward::ClockUtil::SetNowOverride(std::nullopt);
        engine::DeviceServices::Set(std::make_unique<engine::TestDeviceServices>());
        engine::Screen::Reset();
    }

    static engine::TestDeviceServices& Device() {
        // The cast is unchecked and relies on ResetAll having put in a TestDeviceServices; a test
        // that sets another kind must not call this.
        return static_cast<engine::TestDeviceServices&>(engine::DeviceServices::Get());
    }
};
