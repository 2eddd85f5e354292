#pragma once
// A fresh engine with one registered scheduler, as the start-up module sets it up.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tween/Tween.h"

namespace tween_test {

// Exact binary steps keep sums of deltas exact.
constexpr double kStep = 0.125;

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        auto& go = engine::GameObject::Create("Tween");
        scheduler = &go.AddComponent<Kestrune::Tween>();
        scheduler->Init(300, 30, 0, false);
    }
    void TearDown() override {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        engine::Time::SetTimeScale(1.0f);
    }
    static void Frames(int n, double dt = kStep) { engine::Engine::StepFrames(n, dt); }

    Kestrune::Tween* scheduler = nullptr;
};

}  // namespace tween_test
