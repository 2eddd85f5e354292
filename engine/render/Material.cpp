/*
 * Pairs a shader with the values set on top of it. A getter looks the id up in values_ and falls
 * back to a fixed default, without asking the shader. The copy constructor and
 * CopyPropertiesFromMaterial each list the shader, queue, values and keywords by hand, so a new
 * field has to be added to both.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

const Shader* FindOrLit(const std::string& shaderName) {
    if (const Shader* shader = Shader::Find(shaderName)) return shader;
    // Lit must be findable before a material is made, because the constructor may read the name
    // through this pointer and shader() dereferences it.
    return Shader::Find(Shader::Lit);
}

}  // namespace

Material::Material(const std::string& shaderName, std::string name)
    : Object(std::move(name)), shader_(FindOrLit(shaderName)) {
    // The this-> is needed because the parameter hides name(), and that parameter has already been
    // moved from.
    if (this->name().empty()) SetName(shader_->name());
}

Material::Material(const Material& other)
    : Object(other.name() + " (Instance)"),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      values_(other.values_),
      keywords_(other.keywords_) {}

void Material::SetShader(const std::string& shaderName) {
    // Values, queue and keywords stay as they were.
    shader_ = FindOrLit(shaderName);
}

Color Material::GetColor(int id) const {
    if (const Color* c = values_.FindColor(id)) return *c;
    return id == Shader::ColorId() ? Color::white : Color::clear;
}

float Material::GetFloat(int id) const {
    const float* f = values_.FindFloat(id);
    return f ? *f : 0.0f;
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const auto* t = values_.FindTexture(id);
    return t ? *t : nullptr;
}

Vector4 Material::GetVector(int id) const {
    const Vector4* v = values_.FindVector(id);
    if (v) return *v;
    // A colour stored under this id also reads as a vector; GetColor has no such fallback the
    // other way.
    if (const Color* c = values_.FindColor(id)) return Vector4(c->r, c->g, c->b, c->a);
    return Vector4();
}

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps the list free of duplicates.
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), keyword), keywords_.end());
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // The name is left alone, unlike in the copy constructor.
    shader_ = other.shader_;
    renderQueue_ = other.renderQueue_;
    values_ = other.values_;
    keywords_ = other.keywords_;
}

}  // namespace engine
