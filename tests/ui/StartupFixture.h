/*
 * Adds a start-up scene to the UI fixture, so that tests can bring up the Initialiser with modules
 * of their choice. SetUp only registers the scenes; a test then adds modules to settings and calls
 * StartUp, which loads "Init" and builds the start-up object.
 */
#pragma once
// The UI fixture plus a start-up scene ("Init": the start-up object with its overlay canvas and the
// modules a test lists) and two plain scenes "A" and "B".
#include "core/Initialiser.h"
#include "core/ProjectInitSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/FloatingMessage.h"
#include "ui/SceneLoader.h"

namespace ui_test {

class StartupFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Follows the base SetUp, which has reset the engine by then, and clears the static state
        // that the base class does not cover.
        Kestrune::SceneLoader::ResetStatics();
        Kestrune::FloatingMessage::ResetStatics();
        Kestrune::Initialiser::FirstAdsLoadRequest() = nullptr;
        settings = std::make_unique<Kestrune::ProjectInitSettings>();
        // Runs at load time and hands over a plain pointer, so settings must exist before the load
        // and outlive the Initialiser.
        engine::SceneManager::Register("Init", [this] {
            auto& root = engine::GameObject::Create("Initialiser");
            auto& canvasObject =
                engine::GameObject::Create<engine::RectTransform>("SystemCanvas", &root.transform());
            auto& canvas = canvasObject.AddComponent<engine::Canvas>();
            canvas.SetSortingOrder(1000);
            auto& initialiser = root.AddComponent<Kestrune::Initialiser>();
            initialiser.initSettings = settings.get();
            initialiser.systemCanvas = &canvas;
        });
        engine::SceneManager::Register("A", [] { engine::GameObject::Create("In A"); });
        engine::SceneManager::Register("B", [] { engine::GameObject::Create("In B"); });
    }
    void TearDown() override {
        UiFixture::TearDown();
        Kestrune::SceneLoader::ResetStatics();
        Kestrune::FloatingMessage::ResetStatics();
        // Released last, after the base TearDown has reset the engine whose objects were given
        // this pointer.
        settings.reset();
    }
    void StartUp() { ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Init")); }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    std::unique_ptr<Kestrune::ProjectInitSettings> settings;
};

}  // namespace ui_test
