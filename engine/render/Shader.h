#pragma once
// The shaders the back ends know, by name, and the id table for property names.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Render queues, lower draws first; from Transparent on, objects draw back to front with blending.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

class Shader {
public:
    static constexpr const char* Lit = "Lit";
    static constexpr const char* Unlit = "Unlit";
    static constexpr const char* UnlitTransparent = "UnlitTransparent";
    static constexpr const char* SpriteShader = "Sprite";
    static constexpr const char* TextShader = "Text";

    const std::string& name() const { return name_; }
    int renderQueue() const { return renderQueue_; }
    bool transparent() const { return renderQueue_ >= RenderQueue::Transparent; }
    // Properties the shader declares (by id), and whether one is declared.
    const std::vector<int>& properties() const { return properties_; }
    bool HasProperty(int id) const;

    // Null (with an error) for an unknown name.
    static const Shader* Find(const std::string& name);
    // The same id for the same name for the whole run.
    static int PropertyToID(const std::string& name);
    // The name of an id, empty when it was never handed out.
    static const std::string& IDToName(int id);

    // Ids of the properties every shader reads.
    static int ColorId();
    static int MainTexId();

    Shader(std::string name, int renderQueue, std::vector<int> properties)
        : name_(std::move(name)), renderQueue_(renderQueue), properties_(std::move(properties)) {}

private:
    std::string name_;
    int renderQueue_;
    std::vector<int> properties_;
};

}  // namespace engine
