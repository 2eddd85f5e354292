/*
 * Tests how renderers and materials share, override and copy their properties. A renderer can use
 * a shared material as it is, lay a property block over it, or get a private instance through
 * material(), and the tests check that neither of the last two changes what other renderers see.
 * The remaining tests work on materials directly: access by name or id, keywords, render queues
 * and the fallback for an unknown shader.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Builds an object with a box mesh and the given material. The material may be null, which the
    // test for the default instance uses.
    MeshRenderer& MakeRenderer(const std::string& name, std::shared_ptr<Material> material) {
        auto& go = GameObject::Create(name);
        go.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Box());
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(MaterialTest, PropertyBlockLeavesSharedMaterialAlone) {
    auto shared = Material::Create(Shader::Lit, "Platform");
    shared->SetColor(Color::red);
    auto& a = MakeRenderer("A", shared);
    auto& b = MakeRenderer("B", shared);

    MaterialPropertyBlock block;
    // Reads the current block before changing it, because SetPropertyBlock replaces the whole
    // block: overrides missing from the new one are lost.
    a.GetPropertyBlock(block);
    block.SetColor("_Color", Color::green);
    block.SetFloat("_Glow", 0.5f);
    a.SetPropertyBlock(block);

    EXPECT_EQ(a.sharedMaterial(), shared) << "a property block must not replace the material";
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_FALSE(a.hasInstancedMaterial());
    EXPECT_EQ(shared->color(), Color::red);
    EXPECT_TRUE(a.HasPropertyBlock());
    EXPECT_FALSE(b.HasPropertyBlock());
    // The override wins for the renderer that has the block, while the other one still shows the
    // shared red.
    EXPECT_EQ(a.EffectiveColor(), Color::green);
    EXPECT_EQ(b.EffectiveColor(), Color::red);
}

TEST_F(MaterialTest, GetPropertyBlockCopiesIntoTheCallersBlock) {
    auto& r = MakeRenderer("A", Material::Create(Shader::Lit));
    MaterialPropertyBlock set;
    set.SetFloat("_Fade", 0.25f);
    r.SetPropertyBlock(set);

    MaterialPropertyBlock got;
    got.SetColor("_Stale", Color::blue);  // cleared by the copy
    r.GetPropertyBlock(got);
    EXPECT_FLOAT_EQ(got.GetFloat("_Fade"), 0.25f);
    EXPECT_FALSE(got.HasColor(Shader::PropertyToID("_Stale")));

    // Changing the copy does not reach the renderer until it is set back.
    got.SetFloat("_Fade", 1.0f);
    // A separate block is needed to see what the renderer holds, since got has just been changed
    // locally.
    MaterialPropertyBlock again;
    r.GetPropertyBlock(again);
    EXPECT_FLOAT_EQ(again.GetFloat("_Fade"), 0.25f);

    // There is no separate call for clearing here: setting a block without properties is what
    // removes the overrides.
    r.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(r.HasPropertyBlock()) << "an empty block removes the overrides";
    r.GetPropertyBlock(again);
    EXPECT_TRUE(again.isEmpty());
}

TEST_F(MaterialTest, MaterialAccessMakesOneInstanceCopy) {
    auto shared = Material::Create(Shader::Lit, "Ball");
    shared->SetColor(Color::yellow);
    auto& a = MakeRenderer("A", shared);
    auto& b = MakeRenderer("B", shared);

    EXPECT_EQ(a.sharedMaterial(), shared) << "no copy before material() is asked for";
    // This access is what makes the copy, so even a caller that only wants to read ends up with an
    // instance.
    Material& instance = a.material();
    EXPECT_NE(&instance, shared.get());
    EXPECT_EQ(&a.material(), &instance) << "later calls return the same instance";
    // From here on sharedMaterial() gives the instance, so code that needs the original has to
    // keep its own pointer, as shared does.
    EXPECT_EQ(a.sharedMaterial().get(), &instance);
    EXPECT_EQ(instance.name(), "Ball (Instance)");
    EXPECT_EQ(instance.color(), Color::yellow);

    // The instance started with the yellow of the original but is now separate, so the blue
    // reaches neither shared nor the other renderer.
    instance.SetColor(Color::blue);
    EXPECT_EQ(shared->color(), Color::yellow);
    EXPECT_EQ(b.sharedMaterial(), shared);

    // Assigning a shared material makes the renderer drop its instance, so the reference instance
    // is not used after this.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.hasInstancedMaterial());
}

TEST_F(MaterialTest, MaterialWithoutSharedOneGetsADefaultInstance) {
    auto& r = MakeRenderer("A", nullptr);
    // Even with no material set there is something to draw with: a Lit one. The call to material()
    // below then gives an instance that can be changed.
    EXPECT_EQ(r.EffectiveMaterial().shader().name(), "Lit");
    r.material().SetColor(Color::red);
    EXPECT_EQ(r.EffectiveColor(), Color::red);
}

TEST_F(MaterialTest, PropertiesByNameAndIdAgree) {
    Material m(Shader::Unlit);
    const int id = Shader::PropertyToID("_Tint");
    EXPECT_EQ(Shader::PropertyToID("_Tint"), id);
    EXPECT_EQ(Shader::IDToName(id), "_Tint");
    // Set by id and read by name, and for the float the other way round, so both have to lead to
    // the same entry.
    m.SetColor(id, Color::cyan);
    EXPECT_EQ(m.GetColor("_Tint"), Color::cyan);
    m.SetFloat("_Amount", 2.0f);
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Amount")), 2.0f);
    m.SetVector("_Offset", Vector4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(m.GetVector("_Offset").w, 4.0f);
    auto texture = std::make_shared<Texture2D>(2, 2);
    // The main texture is not a separate slot but the property "_MainTex", as the two reads show.
    m.SetMainTexture(texture);
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.GetTexture("_MainTex"), texture);

    EXPECT_TRUE(m.HasProperty("_Color")) << "declared by the shader";
    EXPECT_TRUE(m.HasProperty("_Amount")) << "set on the material";
    EXPECT_FALSE(m.HasProperty("_Never"));
    EXPECT_EQ(m.color(), Color::white) << "_Color reads white until set";
    // A colour that is neither declared nor set reads as clear, while the declared _Color reads as
    // white.
    EXPECT_EQ(m.GetColor("_Never"), Color::clear);
}

TEST_F(MaterialTest, KeywordsAndQueues) {
    Material m(Shader::Lit);
    m.EnableKeyword("_EMISSION");
    // Enabling a keyword twice keeps one entry, so a single DisableKeyword is enough to remove it.
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.shaderKeywords().size(), 1u);
    // Copied while the keyword is on, so that disabling it in m shows whether the two share their
    // keywords.
    Material copy(m);
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION")) << "the copy keeps its own keywords";

    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    EXPECT_EQ(Material(Shader::UnlitTransparent).renderQueue(), RenderQueue::Transparent);
    m.SetRenderQueue(2100);
    EXPECT_EQ(m.renderQueue(), 2100);
    // -1 removes the override of 2100 and returns to the queue that comes from the shader.
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
}

TEST_F(MaterialTest, UnknownShaderFallsBackToLitWithAnError) {
    // Has to exist before the material is constructed, because the error is logged during
    // construction.
    Debug::Capture capture;
    Material m("Legacy/Bumped");
    EXPECT_EQ(m.shader().name(), "Lit");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Legacy/Bumped"));
    // These names have to be found themselves; otherwise the fallback to Lit could hide a missing
    // shader.
    for (const char* name : {"Lit", "Unlit", "UnlitTransparent", "Sprite", "Text"}) {
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
}

}  // namespace
