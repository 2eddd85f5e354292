#pragma once
// The vertical two-colour background: a texture 1 pixel wide and 9 high, clamped and bilinear, so
// its nine pixels render as a smooth gradient from the bottom colour to the top one. It is shown on a
// UI raw image when one is set, and on a camera-facing quad behind the scene when one is set (the
// UI pass draws over the scene, so the game uses the quad: BuildBackgroundQuad).
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTexture.h"
#include "game/PresentationBase.h"

namespace Kestrune {

class GradientBackground : public GradientBackgroundBase {
public:
    static constexpr int kTextureHeight = 9;
    // Distance of the quad in front of the camera, as a share of its far plane.
    static constexpr float kQuadDepthShare = 0.9f;

    engine::Ref<engine::RawImage> backgroundImage;
    engine::Ref<engine::MeshRenderer> backgroundQuad;
    engine::Color startColor = engine::Color::white;
    engine::Color endColor = engine::Color::white;
    bool initOnCreation = false;
    std::shared_ptr<engine::Texture2D> backgroundTexture;

    // Pixel i := color1 + (color2 - color1) * i / 8, bottom to top; then shown.
    void SetColor(const engine::Color& color1, const engine::Color& color2) override;
    void SetColorDebug() { SetColor(startColor, endColor); }

    // The UI copy of the texture the raw image shows.
    const engine::UiTexture& uiTexture() const { return uiTexture_; }

    // A quad child of the camera filling its view near the far plane, drawn before the scene, with a
    // GradientBackground on it; portrait and landscape screens up to 2.5 : 1 are covered.
    static GradientBackground& BuildBackgroundQuad(engine::Camera& camera);

protected:
    void Awake() override;

private:
    void MakeTexture();

    engine::UiTexture uiTexture_;
};

}  // namespace Kestrune
