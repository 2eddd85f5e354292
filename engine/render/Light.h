#pragma once
// A light; the back end shades with the first enabled directional light and the ambient colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    bool isShining() const;

    // The first enabled directional light on an active object, or null.
    static Light* MainDirectional();

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
};

// Scene-wide lighting values.
class RenderSettings {
public:
    static const Color& ambientLight();
    static void SetAmbientLight(const Color& color);
    static void Reset();
};

}  // namespace engine
