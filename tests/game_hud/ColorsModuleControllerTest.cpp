/*
 * A module with two mesh renderers, one textured material and a database of three presets is built
 * for each test. Selecting a preset, directly, by level number or at random, writes colours and
 * textures into the referenced materials and then shows up in a static event. The tests read the
 * results from the materials themselves, from the list of preset names the event delivered and
 * from captured log lines.
 */
#include "game/ColorsModuleController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game_hud/HudFixture.h"

namespace {

using engine::Color;
using Kestrune::ColorPresetsDatabase;
using Kestrune::ColorsModuleController;
using Kestrune::ColorsPreset;
using Kestrune::MaterialPresetItem;

// The defaults describe an item without glow, so a test names emission just where it matters.
MaterialPresetItem Item(Color albedo, bool emission = false, Color glow = Color::black) {
    MaterialPresetItem item;
    item.albedoColor = albedo;
    item.isEmisionEnabled = emission;
    item.emissionColor = glow;
    return item;
}

// Keeps its own shared pointers to the materials, so a test can see what the module wrote to them
// through the renderers.
class ColorsModuleControllerTest : public hud_test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto database = std::make_shared<ColorPresetsDatabase>();
        const Color shades[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
        for (int i = 0; i < 3; ++i) {
            ColorsPreset preset;
            preset.name = "preset" + std::to_string(i);
            // Only preset 2 turns emission on, with a glow of (2, 2, 2, 1). The second item is the
            // first shade halved, alpha included: blue becomes (0, 0, 0.5, 0.5).
            preset.materialPresetItems = {Item(shades[i], i == 2, Color(i, i, i, 1)), Item(shades[i] * 0.5f)};
            preset.texturePresetItems.resize(1);
            preset.texturePresetItems[0].texture = "texture" + std::to_string(i);
            database->presets.push_back(preset);
        }
        shared = engine::Material::Create(engine::Shader::Lit, "Shared");
        second = engine::Material::Create(engine::Shader::Lit, "Second");
        textured = engine::Material::Create(engine::Shader::Unlit, "Textured");
        engine::GameObject& object = engine::GameObject::Create("Colours");
        module = &object.AddComponent<ColorsModuleController>();
        module->colorPresetsDatabase = database;
        // Two material references and one texture reference match the item counts of each preset
        // above; the pairing goes by position.
        module->materialReferences.resize(2);
        module->materialReferences[0].meshRenderer = &Renderer("A", shared);
        module->materialReferences[1].meshRenderer = &Renderer("B", second);
        module->textureReferences.resize(1);
        module->textureReferences[0].material = textured;
        // Stands in for loading an image: a 1 x 1 texture that carries the requested name, by
        // which a test can tell which one was applied.
        module->textureResolver = [this](const std::string& name) {
            resolved.push_back(name);
            auto texture = std::make_shared<engine::Texture2D>(1, 1);
            texture->SetName(name);
            return texture;
        };
        token = ColorsModuleController::AddOnPresetLoaded(
            [this](const ColorsPreset& preset) { loaded.push_back(preset.name); });
    }
    void TearDown() override {
        // The listener captures this fixture and sits in an event that belongs to the class, so
        // leaving it there would let a later selection call into a destroyed object.
        ColorsModuleController::RemoveOnPresetLoaded(token);
        HudFixture::TearDown();
    }
    // Sets the material as the shared one, so that a write through the renderer's shared material
    // is visible in the fixture's pointer.
    static engine::MeshRenderer& Renderer(const std::string& name,
                                          std::shared_ptr<engine::Material> material) {
        engine::MeshRenderer& renderer =
            engine::GameObject::Create(name).AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    ColorsModuleController* module = nullptr;
    std::shared_ptr<engine::Material> shared, second, textured;
    std::vector<std::string> resolved;
    std::vector<std::string> loaded;
    ColorsModuleController::OnPresetLoaded::Token token = 0;
};

// With three presets, level 7 gives 7 % 3 = 1 and level 5 gives 2. In C++ -2 % 3 is -2, which the
// clamp raises to 0.
TEST_F(ColorsModuleControllerTest, LevelNumbersPickPresetsByRemainderClampedAtZero) {
    EXPECT_EQ(ColorsModuleController::Instance(), module);
    struct Case {
        int level;
        int preset;
    };
    for (const Case& c : {Case{7, 1}, Case{-2, 0}, Case{3, 0}, Case{5, 2}}) {
        ColorsModuleController::LoadPresetByLevel(c.level);
        EXPECT_EQ(module->selectedPreset, c.preset) << "level " << c.level;
    }
    // The outcome is random, so the test can check no more than the range of the index.
    ColorsModuleController::LoadRandomPreset();
    EXPECT_GE(module->selectedPreset, 0);
    EXPECT_LT(module->selectedPreset, 3);
}

// Unlike a level number, an index given to SelectPreset is clamped and not wrapped: 10 becomes 2,
// where a remainder would have given 1.
TEST_F(ColorsModuleControllerTest, SelectingWritesSharedMaterialsPairedByPosition) {
    module->SelectPreset(10);
    EXPECT_EQ(module->selectedPreset, 2) << "clamped to the last preset";
    EXPECT_EQ(shared->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(second->color(), Color(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(shared->GetColor(ColorsModuleController::kEmissionProperty), Color(2, 2, 2, 1));
    EXPECT_TRUE(shared->IsKeywordEnabled(ColorsModuleController::kEmissionProperty));
    EXPECT_EQ(textured->mainTexture()->name(), "texture2");
    EXPECT_EQ(loaded, std::vector<std::string>{"preset2"}) << "one event per selection";
}

// Preset 0 carries a black glow with emission off. The grey set beforehand shows that this black
// is not written, while the keyword still ends up disabled.
TEST_F(ColorsModuleControllerTest, AnItemWithEmissionOffLeavesTheEmissionAsItWas) {
    shared->SetColor(ColorsModuleController::kEmissionProperty, Color(0.3f, 0.3f, 0.3f, 1));
    module->SelectPreset(0);
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor(ColorsModuleController::kEmissionProperty), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_FALSE(shared->IsKeywordEnabled(ColorsModuleController::kEmissionProperty));
    module->SelectPreset(1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"preset0", "preset1"}));
}

// A preset with too few items is applied as far as it goes and still raises the event. An empty
// database is an error, and neither the event nor the materials' owner hears of a selection.
TEST_F(ColorsModuleControllerTest, ShortPresetsAndEmptyDatabasesAreRefusedWithALogLine) {
    auto shortDatabase = std::make_shared<ColorPresetsDatabase>();
    ColorsPreset lone;
    lone.name = "lone";
    lone.materialPresetItems = {Item(Color(0.2f, 0.2f, 0.2f, 1))};
    shortDatabase->presets.push_back(lone);
    module->colorPresetsDatabase = shortDatabase;
    {
        engine::Debug::Capture capture;
        module->SelectPreset(0);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2) << "one material item short, no texture item";
    }
    EXPECT_EQ(shared->color(), Color(0.2f, 0.2f, 0.2f, 1)) << "the items there are still applied";
    EXPECT_EQ(loaded, std::vector<std::string>{"lone"});

    module->colorPresetsDatabase = std::make_shared<ColorPresetsDatabase>();
    engine::Debug::Capture capture;
    module->SelectPreset(0);
    ColorsModuleController::LoadPresetByLevel(4);
    // One error for each of the two calls, by index and by level.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(loaded.size(), 1u) << "nothing selected, nothing raised";
}

// A listener is present before anyone subscribes, so code that counts listeners has to allow for
// one extra.
TEST_F(ColorsModuleControllerTest, TheEventStartsWithAnEmptyListener) {
    EXPECT_EQ(ColorsModuleController::OnPresetLoadedEvent().Count(), 2u)
        << "the built-in one and this test's";
}

}  // namespace
