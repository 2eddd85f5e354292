/*
 * Builds on the reward test base with a fresh view tree for each test. SetUp clears tweens and
 * currency state and registers the templates before it creates the root and its layers; a test
 * then calls Open, which shows a view through the facade and hands back the typed component.
 * TearDown clears the same shared state again, ahead of the base class's own.
 */
#pragma once
// A reward-layer test with a view root (scene, panel and overlay layers, mask and cover) and the
// reward views' templates registered.
#include <string>

#include "../reward_base/RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppRoot.h"
#include "reward/base/ViewBase.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/RewardViews.h"

class ViewTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::tweenlib::Tweens::KillAll();
        Reward::LocalCurrency::Reset();
        Reward::RewardViews::RegisterTemplates();
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("root");
        root = &object.AddComponent<Reward::AppRoot>();
        auto make = [&](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create<engine::RectTransform>(name, &object.transform());
        };
        engine::GameObject& scene = make("scene layer");
        static_cast<engine::RectTransform&>(scene.transform()).SetSizeDelta({1080, 1920});
        engine::GameObject& panels = make("panel layer");
        // The mask hangs under the panel layer, unlike the other objects here, which are direct
        // children of the root.
        engine::GameObject& mask =
            engine::GameObject::Create<engine::RectTransform>("mask", &panels.transform());
        root->sceneLayer = static_cast<engine::RectTransform*>(&scene.transform());
        root->panelLayer = &panels.transform();
        root->mask = &mask;
        root->overlayLayer = &make("overlay layer").transform();
        root->coverImage = &make("cover");
        engine::Engine::StepFrames(1);
    }
    void TearDown() override {
        engine::tweenlib::Tweens::KillAll();
        Reward::LocalCurrency::Reset();
        RewardTest::TearDown();
    }

    // Opens a view by name and steps until it is placed.
    template <class T>
    T* Open(const std::string& name, Reward::ArgsPtr args = nullptr) {
        Reward::AppFacade::ShowView(name, std::move(args));
        engine::Engine::StepFrames(2);
        // The cast gives null when the view found under this name is not a T, so callers must
        // check the result before use.
        return dynamic_cast<T*>(Reward::AppFacade::FindView(name));
    }

    Reward::AppRoot* root = nullptr;
};
