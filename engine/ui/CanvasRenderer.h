#pragma once
// The per-graphic draw state the UI keeps beside a graphic's own colour: a tint and alpha that
// selectable transitions and toggles fade, and a cull flag. Fades are evaluated when read, so they
// need no per-frame step.
#include "engine/core/Color.h"

namespace engine {

class CanvasRenderer {
public:
    Color GetColor() const;
    void SetColor(const Color& color);
    float GetAlpha() const;
    void SetAlpha(float alpha);
    bool cull() const { return cull_; }
    void SetCull(bool cull) { cull_ = cull; }

    // Fades towards `target` over `duration` seconds (scaled time unless `ignoreTimeScale`).
    void FadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useRGB, bool useAlpha);
    void FadeAlpha(float target, float duration, bool ignoreTimeScale);
    bool isFading() const;

private:
    struct Fade {
        Color from;
        Color to;
        float start = 0.0f;
        float duration = 0.0f;
        bool unscaled = true;
        bool active = false;
    };
    static Color Evaluate(const Fade& fade, const Color& rest);

    Color color_ = Color::white;
    Fade rgbFade_;
    Fade alphaFade_;
    bool cull_ = false;
};

}  // namespace engine
