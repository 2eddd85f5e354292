/*
 * Holds a sparse set of values in a PropertySheet, with the same access by name or id as a
 * material. The name overloads turn the name into an id through Shader::PropertyToID and pass it
 * on, so both forms reach the same entry. The block knows no shader or material, and its getters
 * return a zero value for an unset id. Code that layers it over a material therefore has to test
 * whether a value is set, not just read it.
 */
#pragma once
// Per-renderer overrides of material values that leave the shared material untouched.
#include <memory>
#include <string>

#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, const Color& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture2D> value) { values_.SetTexture(id, std::move(value)); }
    void SetVector(const std::string& name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value) { values_.SetVector(id, value); }

    // Unset values read as zero: black clear, 0, null.
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    // Unlike Material::GetColor, this reads an unset "_Color" as clear, not white.
    Color GetColor(int id) const {
        const Color* c = values_.FindColor(id);
        return c ? *c : Color::clear;
    }
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const {
        const float* f = values_.FindFloat(id);
        return f ? *f : 0.0f;
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const {
        const auto* t = values_.FindTexture(id);
        return t ? *t : nullptr;
    }
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
    // Does not fall back to a colour under the same id, as Material::GetVector does.
    Vector4 GetVector(int id) const {
        const Vector4* v = values_.FindVector(id);
        return v ? *v : Vector4();
    }
    // Looks only at values set in this block, whereas Material::HasProperty also asks the shader.
    bool HasProperty(int id) const { return values_.Has(id); }
    // Tells a colour set to clear from one that was never set; GetColor returns the same for both.
    bool HasColor(int id) const { return values_.FindColor(id) != nullptr; }
    bool HasFloat(int id) const { return values_.FindFloat(id) != nullptr; }

    void Clear() { values_.Clear(); }
    bool isEmpty() const { return values_.empty(); }

    const PropertySheet& values() const { return values_; }

private:
    PropertySheet values_;
};

}  // namespace engine
