#include "engine/ui/CanvasRenderer.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
float Now(bool unscaled) {
    return unscaled ? Time::unscaledTime() : Time::time();
}
}  // namespace

Color CanvasRenderer::Evaluate(const Fade& fade, const Color& rest) {
    if (!fade.active) return rest;
    if (fade.duration <= 0.0f) return fade.to;
    const float t = Mathf::Clamp01((Now(fade.unscaled) - fade.start) / fade.duration);
    return Color::Lerp(fade.from, fade.to, t);
}

Color CanvasRenderer::GetColor() const {
    const Color rgb = Evaluate(rgbFade_, color_);
    const Color alpha = Evaluate(alphaFade_, color_);
    return Color(rgb.r, rgb.g, rgb.b, alpha.a);
}

void CanvasRenderer::SetColor(const Color& color) {
    color_ = color;
    rgbFade_.active = false;
    alphaFade_.active = false;
}

float CanvasRenderer::GetAlpha() const {
    return GetColor().a;
}

void CanvasRenderer::SetAlpha(float alpha) {
    color_.a = alpha;
    alphaFade_.active = false;
}

bool CanvasRenderer::isFading() const {
    auto running = [](const Fade& f) {
        return f.active && f.duration > 0.0f && Now(f.unscaled) - f.start < f.duration;
    };
    return running(rgbFade_) || running(alphaFade_);
}

void CanvasRenderer::FadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useRGB,
                               bool useAlpha) {
    const Color current = GetColor();
    if (useRGB) {
        rgbFade_ = Fade{current,
                        Color(target.r, target.g, target.b, current.a),
                        Now(ignoreTimeScale),
                        duration,
                        ignoreTimeScale,
                        true};
        color_ = Color(target.r, target.g, target.b, color_.a);
    }
    if (useAlpha) FadeAlpha(target.a, duration, ignoreTimeScale);
}

void CanvasRenderer::FadeAlpha(float target, float duration, bool ignoreTimeScale) {
    const Color current = GetColor();
    alphaFade_ = Fade{current,
                      Color(current.r, current.g, current.b, target),
                      Now(ignoreTimeScale),
                      duration,
                      ignoreTimeScale,
                      true};
    color_.a = target;
}

}  // namespace engine
