#pragma once
// A shader plus its values, shared by every renderer that uses it. Renderer::material() copies one
// (with the copy constructor) so a single object can change without touching the others.
#include "engine/core/Object.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material : public Object {
public:
    // An unknown shader name is logged and replaced by "Lit".
    explicit Material(const std::string& shaderName = Shader::Lit, std::string name = "");
    // An instance copy: same shader, values and keywords, named "<name> (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(const std::string& shaderName, std::string name = "") {
        return std::make_shared<Material>(shaderName, std::move(name));
    }

    const Shader& shader() const { return *shader_; }
    void SetShader(const std::string& shaderName);

    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // "_Color"; white until set.
    Color color() const { return GetColor(Shader::ColorId()); }
    void SetColor(const Color& color) { SetColor(Shader::ColorId(), color); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(Shader::MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) {
        SetTexture(Shader::MainTexId(), std::move(texture));
    }

    void SetColor(const std::string& name, const Color& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetColor(int id, const Color& value) { values_.SetColor(id, value); }
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { values_.SetFloat(id, value); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture2D> value) { values_.SetTexture(id, std::move(value)); }
    void SetVector(const std::string& name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value) { values_.SetVector(id, value); }

    // Unset values read as the engine's defaults: white for "_Color", black clear otherwise, 0, null.
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;

    // Declared by the shader or set on this material.
    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return shader_->HasProperty(id) || values_.Has(id); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Copies values and keywords from another material (the shader too).
    void CopyPropertiesFromMaterial(const Material& other);

    const PropertySheet& values() const { return values_; }

private:
    const Shader* shader_;
    int renderQueue_ = -1;
    PropertySheet values_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
