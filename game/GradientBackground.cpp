/*
 * Paints a vertical two-colour gradient and shows it behind the scene, on a UI image, a quad or
 * both. SetColor fills two one-pixel-wide textures with the same rows, one for each kind of
 * target, and hands them over. BuildBackgroundQuad makes the quad variant as a child of a camera.
 */
#include "game/GradientBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"

namespace Kestrune {

void GradientBackground::Awake() {
    // White leaves the gradient's colours untinted.
    if (engine::RawImage* image = backgroundImage.get()) image->SetColor(engine::Color::white);
    MakeTexture();
    if (initOnCreation) SetColor(startColor, endColor);
}

void GradientBackground::MakeTexture() {
    backgroundTexture = std::make_shared<engine::Texture2D>(1, kTextureHeight);
    backgroundTexture->SetName("GradientBackground");
    backgroundTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    backgroundTexture->SetFilterMode(engine::FilterMode::Bilinear);
    uiTexture_ = engine::UiTexture(1, kTextureHeight);
}

void GradientBackground::SetColor(const engine::Color& color1, const engine::Color& color2) {
    // SetColor may be called before Awake has made the textures.
    if (!backgroundTexture) MakeTexture();
    for (int i = 0; i < kTextureHeight; ++i) {
        // Dividing by the height minus one makes row 0 exactly color1 and the last row exactly
        // color2.
        const float t = static_cast<float>(i) / static_cast<float>(kTextureHeight - 1);
        const engine::Color pixel = color1 + (color2 - color1) * t;
        backgroundTexture->SetPixel(0, i, pixel);
        // Reading the stored pixel back gives both textures the same rounded value.
        uiTexture_.SetPixel(0, i, backgroundTexture->GetPixel32(0, i));
    }
    backgroundTexture->Apply();
    uiTexture_.MarkChanged();
    // The image receives the address of a member, so this component must outlive the image's use
    // of it.
    if (engine::RawImage* image = backgroundImage.get()) image->SetTexture(&uiTexture_);
    if (engine::MeshRenderer* quad = backgroundQuad.get()) quad->material().SetMainTexture(backgroundTexture);
}

GradientBackground& GradientBackground::BuildBackgroundQuad(engine::Camera& camera) {
    engine::GameObject& object = engine::GameObject::Create("GradientBackground", &camera.transform());
    const float depth = camera.farClipPlane() * kQuadDepthShare;
    // The visible height at that depth: twice the orthographic size, or 2 * depth * tan(fov / 2)
    // in perspective. A 60 degree view at depth 100 gives about 115.5, and so a side of about 300.
    float height = 2.0f * camera.orthographicSize();
    if (!camera.orthographic())
        height = 2.0f * depth * std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
    // Wide enough for any screen up to 2.5 : 1 either way, with a margin.
    const float side = height * 2.6f;
    object.transform().SetLocalPosition(engine::Vector3(0, 0, depth));
    object.transform().SetLocalRotation(engine::Quaternion::identity);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::Mesh::Box(engine::Vector3(side, side, 0.01f)));
    engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
    auto material = engine::Material::Create(engine::Shader::Unlit, "GradientBackground");
    // Drawn in the background queue, ahead of ordinary geometry.
    material->SetRenderQueue(engine::RenderQueue::Background);
    renderer.SetSharedMaterial(material);
    GradientBackground& background = object.AddComponent<GradientBackground>();
    background.backgroundQuad = &renderer;
    // Covers the case where adding the component has not run Awake yet.
    if (!background.backgroundTexture) background.MakeTexture();
    return background;
}

}  // namespace Kestrune
