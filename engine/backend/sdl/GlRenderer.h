#pragma once
// Draws a frame with OpenGL 3.3 core: every camera pass (meshes lit or unlit, sprites, 3D text and
// particles as camera-facing quads), then the UI draw list over it. Needs a current GL context.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Mesh;
class Texture2D;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders; false (with an error logged) when the context cannot run them.
    bool Initialise();
    // Draws the scene and the UI list into the current framebuffer of width x height pixels.
    void DrawFrame(int width, int height);
    // Reads the framebuffer, top row first, as RGBA bytes.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    // Counters for the last frame, for logging and tests.
    int drawCalls() const { return drawCalls_; }

private:
    struct GlMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    struct GlTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    struct QuadVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };

    void DrawPass(const CameraPass& pass, int width, int height);
    void DrawMesh(const DrawItem& item, const Matrix4x4& viewProjection);
    void DrawSprite(const SpriteRenderer& sprite, const Matrix4x4& viewProjection);
    void DrawText(const TextMesh& text, const Matrix4x4& viewProjection);
    void DrawParticles(const ParticleSystem& system, const Matrix4x4& viewProjection, const Vector3& right,
                       const Vector3& up);
    void DrawUi(int width, int height);
    // Draws quadVertices_ with one texture through the quad shader.
    void FlushQuads(unsigned texture, const Matrix4x4& matrix);
    void PushQuad(const Vector3 corners[4], const Vector2 uvs[4], const Color colors[4]);

    GlMesh* MeshFor(const Mesh& mesh);
    unsigned TextureFor(const Texture2D* texture);
    void Sweep();

    unsigned meshProgram_ = 0;
    unsigned quadProgram_ = 0;
    unsigned quadVao_ = 0, quadVbo_ = 0, quadEbo_ = 0;
    std::size_t quadEboQuads_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned particleTexture_ = 0;
    std::vector<QuadVertex> quadVertices_;
    std::unordered_map<std::uint64_t, GlMesh> meshes_;
    std::unordered_map<std::uint64_t, GlTexture> textures_;
    RenderFrame frame_;
    long frameNumber_ = 0;
    int drawCalls_ = 0;

    // Uniform locations.
    int mModel_ = -1, mViewProj_ = -1, mNormal_ = -1, mColor_ = -1, mLit_ = -1, mLightDir_ = -1,
        mLightColor_ = -1, mAmbient_ = -1, mEmission_ = -1, mTex_ = -1, mUseVertexColor_ = -1;
    int qMatrix_ = -1, qTex_ = -1;
};

}  // namespace engine
