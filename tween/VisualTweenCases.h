/*
 * Lets one tween machinery drive many engine values by giving each value a small Get/Set adapter
 * and generating a final case class that ties the adapter to TweenCaseProperty. Values addressed
 * by an id do not fit that pattern, so the material and property-block cases derive from
 * TweenCaseFunction and write their own Invoke and DefaultComplete. Those take the start value
 * once in the constructor, blend towards the result on each Invoke and write the exact result at
 * completion. They fetch the target from its handle again at every write, because it may be freed
 * while the case runs.
 */
#pragma once
// Cases on what is not a position, rotation or scale: colours and fades of images, texts, text meshes,
// sprites and UI groups, image fill, font sizes, material and property-block values, camera lenses,
// audio volume and preferred height.
// Assumed engine API (property convention): color()/SetColor, fillAmount()/SetFillAmount,
// fontSize()/SetFontSize, alpha()/SetAlpha, fieldOfView()/SetFieldOfView,
// orthographicSize()/SetOrthographicSize, volume()/SetVolume, preferredHeight()/SetPreferredHeight;
// Material and MaterialPropertyBlock: GetColor/SetColor(id, ...), GetFloat/SetFloat(id, ...);
// Renderer: GetPropertyBlock(block)/SetPropertyBlock(block).
#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "tween/TweenCaseProperty.h"

namespace Kestrune {
namespace visual_property {

// The whole colour of anything with color() / SetColor.
template <class T>
struct Colour {
    static engine::Color Get(const T& t) { return t.color(); }
    static void Set(T& t, const engine::Color& c) { t.SetColor(c); }
};
// The alpha alone: r, g and b are read back at every write, so a colour set meanwhile survives.
template <class T>
struct Fade {
    static float Get(const T& t) { return t.color().a; }
    // Going to alpha 0.25 on a colour of (1, 0.5, 0, 1) writes (1, 0.5, 0, 0.25). A Colour case on
    // the same target writes alpha as well, so if both run, the later write decides the alpha.
    static void Set(T& t, float a) {
        engine::Color c = t.color();
        c.a = a;
        t.SetColor(c);
    }
};
// The value type is int, so a size can change only in whole steps: from 20 to 22 the single size
// between them is 21.
template <class T>
struct FontSize {
    static int Get(const T& t) { return t.fontSize(); }
    static void Set(T& t, int size) { t.SetFontSize(size); }
};

}  // namespace visual_property

// Makes a named case that inherits the base constructors, so each is built from the target and the
// end value. The closing semicolon comes from the place of use. A Property with a comma inside its
// angle brackets would be split into two macro arguments.
#define KESTRUNE_PROPERTY_CASE(Name, Target, Value, Property)              \
    class Name final : public TweenCaseProperty<Target, Value, Property> { \
    public:                                                                \
        using TweenCaseProperty::TweenCaseProperty;                        \
    }

namespace visual_property {
// visual_property is closed again before each use of the macro, because the macro expands in place
// and the case classes belong directly in Kestrune.
struct ImageFill {
    static float Get(const engine::Image& t) { return t.fillAmount(); }
    static void Set(engine::Image& t, float v) { t.SetFillAmount(v); }
};
}  // namespace visual_property
KESTRUNE_PROPERTY_CASE(TweenCaseImageColor, engine::Image, engine::Color,
                       visual_property::Colour<engine::Image>);
KESTRUNE_PROPERTY_CASE(TweenCaseImageFade, engine::Image, float, visual_property::Fade<engine::Image>);
KESTRUNE_PROPERTY_CASE(TweenCaseImageFill, engine::Image, float, visual_property::ImageFill);

KESTRUNE_PROPERTY_CASE(TweenCaseTextColor, engine::Text, engine::Color,
                       visual_property::Colour<engine::Text>);
KESTRUNE_PROPERTY_CASE(TweenCaseTextFade, engine::Text, float, visual_property::Fade<engine::Text>);
KESTRUNE_PROPERTY_CASE(TweenCaseTextFontSize, engine::Text, int, visual_property::FontSize<engine::Text>);

KESTRUNE_PROPERTY_CASE(TweenCaseTextMeshColor, engine::TextMesh, engine::Color,
                       visual_property::Colour<engine::TextMesh>);
KESTRUNE_PROPERTY_CASE(TweenCaseTextMeshFade, engine::TextMesh, float,
                       visual_property::Fade<engine::TextMesh>);
KESTRUNE_PROPERTY_CASE(TweenCaseTextMeshFontSize, engine::TextMesh, int,
                       visual_property::FontSize<engine::TextMesh>);

KESTRUNE_PROPERTY_CASE(TweenCaseSpriteRendererColor, engine::SpriteRenderer, engine::Color,
                       visual_property::Colour<engine::SpriteRenderer>);
KESTRUNE_PROPERTY_CASE(TweenCaseSpriteRendererFade, engine::SpriteRenderer, float,
                       visual_property::Fade<engine::SpriteRenderer>);

namespace visual_property {
// Alpha is a value of its own here, so unlike in Fade nothing has to be read back before the
// write.
struct GroupAlpha {
    static float Get(const engine::CanvasGroup& t) { return t.alpha(); }
    static void Set(engine::CanvasGroup& t, float v) { t.SetAlpha(v); }
};
}  // namespace visual_property
KESTRUNE_PROPERTY_CASE(TweenCaseCanvasGroupFade, engine::CanvasGroup, float, visual_property::GroupAlpha);

namespace visual_property {
struct FieldOfView {
    static float Get(const engine::Camera& t) { return t.fieldOfView(); }
    static void Set(engine::Camera& t, float v) { t.SetFieldOfView(v); }
};
struct OrthographicSize {
    static float Get(const engine::Camera& t) { return t.orthographicSize(); }
    static void Set(engine::Camera& t, float v) { t.SetOrthographicSize(v); }
};
}  // namespace visual_property
KESTRUNE_PROPERTY_CASE(TweenCaseCameraFOV, engine::Camera, float, visual_property::FieldOfView);
KESTRUNE_PROPERTY_CASE(TweenCaseCameraSize, engine::Camera, float, visual_property::OrthographicSize);

namespace visual_property {
struct Volume {
    static float Get(const engine::AudioSource& t) { return t.volume(); }
    static void Set(engine::AudioSource& t, float v) { t.SetVolume(v); }
};
}  // namespace visual_property
KESTRUNE_PROPERTY_CASE(TweenCaseAudioSourceVolume, engine::AudioSource, float, visual_property::Volume);

namespace visual_property {
struct PreferredHeight {
    static float Get(const engine::LayoutElement& t) { return t.preferredHeight(); }
    static void Set(engine::LayoutElement& t, float v) { t.SetPreferredHeight(v); }
};
}  // namespace visual_property
KESTRUNE_PROPERTY_CASE(TweenCaseLayoutElementPrefferedHeight, engine::LayoutElement, float,
                       visual_property::PreferredHeight);

#undef KESTRUNE_PROPERTY_CASE

// Changes the material itself, so every object that shares it changes too. A material has no scene
// object; the case ends only if the material itself is freed.
class TweenCaseMaterialColor final : public TweenCaseFunction<engine::Material, engine::Color> {
public:
    TweenCaseMaterialColor(int colorID_, engine::Material& material, const engine::Color& resultValue_)
        : TweenCaseFunction(&material, resultValue_), colorID(colorID_) {
        // The start value is taken here, so a colour set between construction and the first Invoke
        // is not picked up and gets overwritten.
        startValue = material.GetColor(colorID);
    }
    int colorID;
    bool Validate() override { return tweenObject.alive(); }
    // The float argument is ignored; progress is taken from state through Interpolate.
    void Invoke(float) override {
        if (auto* m = tweenObject.get())
            m->SetColor(colorID, TweenLerp(startValue, resultValue, Interpolate(state)));
    }
    // Writes resultValue itself instead of a last blend, so the end does not depend on where the
    // final Invoke stopped.
    void DefaultComplete() override {
        if (auto* m = tweenObject.get()) m->SetColor(colorID, resultValue);
    }
};

// The float twin of TweenCaseMaterialColor: same sharing and same lifetime rule, with GetFloat and
// SetFloat on the id.
class TweenCaseMaterialFloat final : public TweenCaseFunction<engine::Material, float> {
public:
    TweenCaseMaterialFloat(int floatID_, engine::Material& material, float resultValue_)
        : TweenCaseFunction(&material, resultValue_), floatID(floatID_) {
        startValue = material.GetFloat(floatID);
    }
    int floatID;
    bool Validate() override { return tweenObject.alive(); }
    void Invoke(float) override {
        if (auto* m = tweenObject.get())
            m->SetFloat(floatID, TweenLerp(startValue, resultValue, Interpolate(state)));
    }
    void DefaultComplete() override {
        if (auto* m = tweenObject.get()) m->SetFloat(floatID, resultValue);
    }
};

// Each write copies the renderer's current block, sets one property and applies it again, so what
// other cases wrote into the block is kept. The case keeps its own block object; the start value is
// read from the block the caller passes.
template <class TValue>
class TweenCasePropertyBlockValue : public TweenCaseFunction<engine::Renderer, TValue> {
public:
    TweenCasePropertyBlockValue(engine::Renderer& renderer, int id,
                                const engine::MaterialPropertyBlock& materialPropertyBlock_,
                                const TValue& resultValue_)
        : TweenCaseFunction<engine::Renderer, TValue>(&renderer, resultValue_),
          materialPropertyBlock(materialPropertyBlock_),
          propertyID(id) {
        // Unlike a material, a renderer sits on a scene object, which is recorded as the parent.
        // The this-> is required because the base class depends on TValue.
        this->parentObject = &renderer.gameObject();
    }
    // A working copy: Write refills it from the renderer first, so what it held at construction
    // does not reach the renderer.
    engine::MaterialPropertyBlock materialPropertyBlock;

    bool Validate() override { return this->tweenObject.alive(); }
    void Invoke(float) override {
        Write(TweenLerp(this->startValue, this->resultValue, this->Interpolate(this->state)));
    }
    void DefaultComplete() override { Write(this->resultValue); }

protected:
    // The id Write uses. The derived classes keep the same number in colorID or floatID for
    // reading the start value; changing those later does not redirect the writes.
    int propertyID;

private:
    // The order is fetch, change, apply. If the renderer's block holds 2 under one id and 3 under
    // another, writing 5 to the first leaves 5 and 3; without the fetch the 3 would be replaced by
    // whatever this copy last held.
    void Write(const TValue& value) {
        engine::Renderer* renderer = this->tweenObject.get();
        if (!renderer) return;
        renderer->GetPropertyBlock(materialPropertyBlock);
        // Chosen at compile time, so the unused setter is not instantiated. Every type other than
        // float goes to SetColor; a further value type needs its own branch.
        if constexpr (std::is_same_v<TValue, float>) {
            materialPropertyBlock.SetFloat(propertyID, value);
        } else {
            materialPropertyBlock.SetColor(propertyID, value);
        }
        renderer->SetPropertyBlock(materialPropertyBlock);
    }
};

class TweenCasePropertyBlockColor final : public TweenCasePropertyBlockValue<engine::Color> {
public:
    TweenCasePropertyBlockColor(engine::Renderer& renderer, int colorID_,
                                const engine::MaterialPropertyBlock& materialPropertyBlock_,
                                const engine::Color& resultValue_)
        : TweenCasePropertyBlockValue(renderer, colorID_, materialPropertyBlock_, resultValue_),
          colorID(colorID_) {
        // The base cannot set startValue, since the getter differs by type, so each derived class
        // must do so. It reads the caller's block, not the renderer's.
        startValue = materialPropertyBlock_.GetColor(colorID);
    }
    int colorID;
};

class TweenCasePropertyBlockFloat final : public TweenCasePropertyBlockValue<float> {
public:
    TweenCasePropertyBlockFloat(engine::Renderer& renderer, int floatID_,
                                const engine::MaterialPropertyBlock& materialPropertyBlock_,
                                float resultValue_)
        : TweenCasePropertyBlockValue(renderer, floatID_, materialPropertyBlock_, resultValue_),
          floatID(floatID_) {
        // The caller's block must already hold the number the motion should begin from.
        startValue = materialPropertyBlock_.GetFloat(floatID);
    }
    int floatID;
};

}  // namespace Kestrune
