// The visual and value operations of TweenExtensions; each family builds once its component exists.
#include "tween/TweenExtensions.h"

namespace Kestrune {

using Case = TweenExtensions::Case;
using engine::Color;

// Every function here takes the same path: MakeTweenCase builds the case from the target and the
// end value, then Start receives the time, unscaled and type, and what it returns goes to the
// caller. v is the value to arrive at, not an amount to add. Among functions of one name, the
// target's type picks the overload.
Case TweenExtensions::DOFade(engine::Text& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextFade>(t, v), time, unscaled, type);
}
// Writes all four channels, so the alpha of v counts; DOFade is the one to use when the colour
// must stay.
Case TweenExtensions::DOColor(engine::Text& t, const Color& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextColor>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOFontSize(engine::Text& t, int v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextFontSize>(t, v), time, unscaled, type);
}

Case TweenExtensions::DOFade(engine::Image& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseImageFade>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOColor(engine::Image& t, const Color& v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseImageColor>(t, v), time, unscaled, type);
}
// Moves the fill alone, so it can run beside DOFade or DOColor on the same image without either
// overwriting the other.
Case TweenExtensions::DOFillAmount(engine::Image& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseImageFill>(t, v), time, unscaled, type);
}

// Fades the group's own alpha; the colours of the elements below it are not written.
Case TweenExtensions::DOFade(engine::CanvasGroup& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseCanvasGroupFade>(t, v), time, unscaled, type);
}

Case TweenExtensions::DOFade(engine::SpriteRenderer& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseSpriteRendererFade>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOColor(engine::SpriteRenderer& t, const Color& v, float time, bool unscaled,
                              TweenType type) {
    return Start(MakeTweenCase<TweenCaseSpriteRendererColor>(t, v), time, unscaled, type);
}

Case TweenExtensions::DOFade(engine::TextMesh& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextMeshFade>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOColor(engine::TextMesh& t, const Color& v, float time, bool unscaled,
                              TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextMeshColor>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOFontSize(engine::TextMesh& t, int v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseTextMeshFontSize>(t, v), time, unscaled, type);
}

// The id goes first in the case's constructor but second here. To change one renderer and leave
// others with the same material alone, DOPropertyBlockColor is the one to use.
Case TweenExtensions::DOColor(engine::Material& t, int colorID, const Color& v, float time, bool unscaled,
                              TweenType type) {
    return Start(MakeTweenCase<TweenCaseMaterialColor>(colorID, t, v), time, unscaled, type);
}
Case TweenExtensions::DoFloat(engine::Material& t, int floatId, float v, float time, bool unscaled,
                              TweenType type) {
    return Start(MakeTweenCase<TweenCaseMaterialFloat>(floatId, t, v), time, unscaled, type);
}

// block supplies the start value only; the writes go to the renderer's own block. To begin from
// the colour now set there, fill block from the renderer before the call.
Case TweenExtensions::DOPropertyBlockColor(engine::Renderer& t, int colorID,
                                           const engine::MaterialPropertyBlock& block, const Color& v,
                                           float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCasePropertyBlockColor>(t, colorID, block, v), time, unscaled, type);
}
Case TweenExtensions::DOPropertyBlockFloat(engine::Renderer& t, int floatID,
                                           const engine::MaterialPropertyBlock& block, float v, float time,
                                           bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCasePropertyBlockFloat>(t, floatID, block, v), time, unscaled, type);
}

// Drives the orthographic size, and DOFieldOfView the field of view; neither checks the camera's
// projection, so the caller picks the fitting one.
Case TweenExtensions::DOSize(engine::Camera& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseCameraSize>(t, v), time, unscaled, type);
}
Case TweenExtensions::DOFieldOfView(engine::Camera& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseCameraFOV>(t, v), time, unscaled, type);
}

Case TweenExtensions::DOPreferredHeight(engine::LayoutElement& t, float v, float time, bool unscaled,
                                        TweenType type) {
    return Start(MakeTweenCase<TweenCaseLayoutElementPrefferedHeight>(t, v), time, unscaled, type);
}

// AudioCase and AudioController hand the returned case to TrackFade. A caller that fades a pooled
// source without doing so leaves a fade KillFades cannot find, which would keep writing the volume
// after the source is reused.
Case TweenExtensions::DOVolume(engine::AudioSource& t, float v, float time, bool unscaled, TweenType type) {
    return Start(MakeTweenCase<TweenCaseAudioSourceVolume>(t, v), time, unscaled, type);
}

}  // namespace Kestrune
