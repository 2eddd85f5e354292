/*
 * Draws a frame with OpenGL: meshes from cached vertex buffers, and sprites, text, particles and
 * UI as quads that share one streaming batch. DrawFrame collects the camera passes, draws them in
 * order, then lays the UI over them. Initialise must succeed first, with a GL context current,
 * since drawing uses the programs and buffers it makes. MeshFor and TextureFor upload an asset
 * when its version changes and stamp the frame of use, which Sweep reads to drop stale entries.
 * PushQuad fills quadVertices_ and FlushQuads draws and empties it, so a batch has one texture and
 * one matrix.
 */
#include "engine/backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// The attribute locations 0 to 3 must match the glVertexAttribPointer calls in MeshFor. The mat3
// cast drops the translation part, which must not move a direction.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uNormal;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = mat3(uNormal) * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// Light scales the texel and emission is added after it, so emission shows in the dark but has no
// effect on unlit materials. With base 0.8, ambient 0.2, light 1 and a dot product of 0.5 the
// channel is 0.8 * (0.2 + 0.5) = 0.56 plus emission. Alpha is left out of the lighting.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform int uUseVertexColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTex, vUv);
    if (uUseVertexColor != 0) base *= vColor;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        base.rgb = base.rgb * (uAmbient + uLightColor * diffuse) + uEmission;
    }
    fragColor = base;
}
)";

// Positions arrive already in world space or in UI pixels, so one matrix is enough: the
// view-projection for quads in the scene, an orthographic one for the UI.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
}
)";

// Returns 0 on failure, which GL never uses as a shader name, so callers can test the result as a
// flag. The log is cut to the size of the buffer.
unsigned Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Debug::LogError("GL shader did not compile: ", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion here; GL frees it once the
    // program that holds it is gone. The program can therefore be its sole owner from now on.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Debug::LogError("GL program did not link: ", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Expects width * height pixels, packed row after row with no padding. The new texture stays bound
// to the active texture unit, so a caller that needs another one there must bind it afterwards.
unsigned MakeTexture(int width, int height, const Color32* pixels, bool bilinear, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without a plain
    // filter set here the texture would be incomplete and would not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return id;
}

// An entry is dropped when it has gone unused for more than this many frames, counted by
// frameNumber_ and not in seconds.
constexpr long kEvictAfterFrames = 600;

}  // namespace

GlRenderer::GlRenderer() = default;

// The context that made these objects must still be current. The tests for 0 cover a renderer that
// was never initialised or whose Initialise stopped early.
GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.id);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
    if (particleTexture_) glDeleteTextures(1, &particleTexture_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadEbo_) glDeleteBuffers(1, &quadEbo_);
    if (meshProgram_) glDeleteProgram(meshProgram_);
    if (quadProgram_) glDeleteProgram(quadProgram_);
}

// Returns false when either program fails to build, before any texture or buffer is made. The
// locations are looked up once here because they stay fixed for a linked program.
bool GlRenderer::Initialise() {
    meshProgram_ = Link(kMeshVertex, kMeshFragment);
    quadProgram_ = Link(kQuadVertex, kQuadFragment);
    if (!meshProgram_ || !quadProgram_) return false;
    mModel_ = glGetUniformLocation(meshProgram_, "uModel");
    mViewProj_ = glGetUniformLocation(meshProgram_, "uViewProj");
    mNormal_ = glGetUniformLocation(meshProgram_, "uNormal");
    mColor_ = glGetUniformLocation(meshProgram_, "uColor");
    mLit_ = glGetUniformLocation(meshProgram_, "uLit");
    mUseVertexColor_ = glGetUniformLocation(meshProgram_, "uUseVertexColor");
    mLightDir_ = glGetUniformLocation(meshProgram_, "uLightDir");
    mLightColor_ = glGetUniformLocation(meshProgram_, "uLightColor");
    mAmbient_ = glGetUniformLocation(meshProgram_, "uAmbient");
    mEmission_ = glGetUniformLocation(meshProgram_, "uEmission");
    mTex_ = glGetUniformLocation(meshProgram_, "uTex");
    qMatrix_ = glGetUniformLocation(quadProgram_, "uMatrix");
    qTex_ = glGetUniformLocation(quadProgram_, "uTex");

    const Color32 white[4] = {
        {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
    // Stands in wherever there is no texture: sampling it gives 1 in all channels, so the
    // multiplication in the shaders leaves the colour as it is and no untextured variant is
    // needed.
    whiteTexture_ = MakeTexture(2, 2, white, false, true);
    // A soft round dot, so particles read as sparks rather than squares.
    constexpr int kDot = 32;
    std::vector<Color32> dot(kDot * kDot);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            // Maps the pixel centre to -1..1 across the texture: x = 0 gives 0.5 / 32 * 2 - 1 =
            // -0.96875. The half pixel keeps the dot symmetric about the middle.
            const float dx = (x + 0.5f) / kDot * 2.0f - 1.0f, dy = (y + 0.5f) / kDot * 2.0f - 1.0f;
            const float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // The factor 1.6 gives the dot a solid core: alpha is full while a is at least 0.625,
            // that is up to 0.375 of the radius, then falls in a straight line to 0 at the rim.
            // Corners lie beyond the rim and clamp to 0.
            dot[y * kDot + x] =
                Color32(255, 255, 255, static_cast<std::uint8_t>(255.0f * Mathf::Clamp01(a * 1.6f)));
        }
    }
    particleTexture_ = MakeTexture(kDot, kDot, dot.data(), true, false);

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadEbo_);
    // The vertex array records the layout together with the buffer bound at the time of the
    // glVertexAttribPointer calls, so quadVbo_ has to be bound before them. FlushQuads can then
    // refill that buffer without describing it again. The index buffer is bound there too.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, r)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glBindVertexArray(0);
    quadVertices_.reserve(4 * 1024);
    return true;
}

// Returns the GL copy of the mesh, uploading it on first use or after a version change, or null
// when there is nothing to draw. A rebuild reuses the same buffer names and replaces their
// contents.
GlRenderer::GlMesh* GlRenderer::MeshFor(const Mesh& mesh) {
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) return nullptr;
    GlMesh& gl = meshes_[mesh.id()];
    // Stamped before the early return below, so a mesh that is drawn unchanged for a long time
    // still counts as used and survives Sweep.
    gl.lastUsed = frameNumber_;
    if (gl.vao && gl.version == mesh.version()) return &gl;
    if (!gl.vao) {
        glGenVertexArrays(1, &gl.vao);
        glGenBuffers(1, &gl.vbo);
        glGenBuffers(1, &gl.ebo);
    }
    // Interleaved: position, normal, uv, colour.
    const std::size_t n = mesh.vertices().size();
    std::vector<float> data;
    data.reserve(n * 12);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices()[i];
        // Normals, uvs and colours may be shorter than the vertex list or absent. The gaps are
        // filled with defaults, so the layout stays at 12 floats (48 bytes) per vertex for all
        // meshes.
        const Vector3 nrm = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up;
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2::zero;
        const Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color::white;
        data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    // The index buffer binding belongs to the vertex array, so it must be made while gl.vao is
    // bound. That is what lets DrawMesh bind just the array and draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl.indexCount = static_cast<int>(mesh.triangles().size());
    gl.version = mesh.version();
    return &gl;
}

// Null gives the white texture. A changed version deletes the old GL texture and makes a new one,
// so an id returned earlier must not be kept across calls. Filter and wrap modes are applied at
// upload, and thus follow the version as well.
unsigned GlRenderer::TextureFor(const Texture2D* texture) {
    if (!texture) return whiteTexture_;
    GlTexture& gl = textures_[texture->id()];
    gl.lastUsed = frameNumber_;
    if (gl.id && gl.version == texture->version()) return gl.id;
    if (gl.id) glDeleteTextures(1, &gl.id);
    gl.id = MakeTexture(texture->width(), texture->height(), texture->GetPixels32().data(),
                        texture->filterMode() != FilterMode::Point,
                        texture->wrapMode() == TextureWrapMode::Repeat);
    gl.version = texture->version();
    return gl.id;
}

// DrawFrame calls this on frames divisible by 300, so an entry goes 601 to 900 frames after its
// last use. One last used in frame 10 is kept at frame 600 (590 unused) and dropped at frame 900
// (890 unused).
void GlRenderer::Sweep() {
    // Meshes and textures not drawn for a while are let go; a freed asset never comes back.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frameNumber_ - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase returns the next iterator; the erased one is no longer valid, so the loop must
            // not advance it itself.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frameNumber_ - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::DrawFrame(int width, int height) {
    // Raised before any drawing, so that the lastUsed stamps made below carry the number of this
    // frame.
    ++frameNumber_;
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    // glClear obeys both the scissor box and the depth mask. Without these two resets, state left
    // by earlier drawing could keep parts of the old picture or of its depth values. The black
    // shows wherever no camera covers the window.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    frame_.Collect();
    for (std::size_t p = 0; p < frame_.passCount(); ++p) DrawPass(frame_.passes()[p], width, height);
    DrawUi(width, height);
    if (frameNumber_ % 300 == 0) Sweep();
}

void GlRenderer::DrawPass(const CameraPass& pass, int width, int height) {
    const Camera& camera = *pass.camera;
    const Rect r = camera.pixelRect();
    // The back end keeps Screen at the drawable size, so the pixel rect is in framebuffer pixels.
    (void)width;
    (void)height;
    const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(r.width)),
                  h = static_cast<GLsizei>(std::lround(r.height));
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, the scissor box does. Without it a camera that covers
    // part of the window would wipe what earlier cameras drew elsewhere.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            // Keeps the colours of earlier cameras but forgets their depth, so this camera's
            // objects are drawn over them however far away they are.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);

    // Read right to left: world to camera first, then camera to clip space. It is worked out once
    // and shared by the whole pass.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Vector3 right = camera.transform().right(), up = camera.transform().up();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen, as the engine's meshes are built.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // Items are drawn in the order of the pass, which matters for blending. Transparent ones still
    // test depth, so opaque objects hide them, but do not write it, so they cannot hide one
    // another.
    for (const DrawItem& item : pass.items) {
        const bool transparent = item.queue >= RenderQueue::Transparent;
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        if (transparent) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: drawing alpha 0.5
            // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
            // 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        switch (item.kind) {
            case DrawKind::Mesh:
                DrawMesh(item, viewProjection);
                break;
            case DrawKind::Sprite:
                // A flat quad turned away from the camera, or mirrored by a negative scale, winds
                // the other way on screen and would be culled. Culling goes back on afterwards for
                // the meshes that follow.
                glDisable(GL_CULL_FACE);
                DrawSprite(static_cast<const SpriteRenderer&>(*item.renderer), viewProjection);
                glEnable(GL_CULL_FACE);
                break;
            case DrawKind::Text:
                glDisable(GL_CULL_FACE);
                DrawText(static_cast<const TextMesh&>(*item.renderer), viewProjection);
                glEnable(GL_CULL_FACE);
                break;
            case DrawKind::Particles:
                glDisable(GL_CULL_FACE);
                // Particles blend and leave depth alone whatever their queue. Nothing has to be
                // undone for these two, as the top of the loop sets both again for the next item.
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                DrawParticles(static_cast<const ParticleSystem&>(*item.renderer), viewProjection, right, up);
                glEnable(GL_CULL_FACE);
                break;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws one mesh with one call. A missing or empty mesh returns before any GL state is touched and
// is not counted in drawCalls_.
void GlRenderer::DrawMesh(const DrawItem& item, const Matrix4x4& viewProjection) {
    const auto& renderer = static_cast<const MeshRenderer&>(*item.renderer);
    const Mesh* mesh = renderer.mesh();
    if (!mesh) return;
    GlMesh* gl = MeshFor(*mesh);
    if (!gl) return;
    const Material& material = renderer.EffectiveMaterial();
    const PropertySheet* block = renderer.HasPropertyBlock() ? &renderer.propertyBlock().values() : nullptr;

    const Color color = renderer.EffectiveColor();
    const Texture2D* texture = material.mainTexture().get();
    // Values in the renderer's property block win over the material's, but just where the block
    // holds one; otherwise the material's texture and emission stand.
    if (block) {
        if (const auto* t = block->FindTexture(Shader::MainTexId())) texture = t->get();
    }
    static const int emissionId = Shader::PropertyToID("_EmissionColor");
    Color emission = material.GetColor(emissionId);
    if (block) {
        if (const Color* e = block->FindColor(emissionId)) emission = *e;
    }
    const bool lit = material.shader().name() == Shader::Lit;

    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. Stretch
    // x by 2: the tangent (1,-1,0) becomes (2,-1,0) and the normal (1,1,0) becomes (0.5,1,0),
    // whose dot product is still 0. The model matrix itself would give (2,1,0) and a dot product
    // of 3.
    const Matrix4x4 normal = model.inverse().transpose();
    // With no directional light the black colour cancels the diffuse term, so this direction has
    // no effect and lit meshes get ambient and emission alone. A real light gives the direction it
    // shines in, which the shader negates.
    Vector3 lightDir(0, -1, 0);
    Color lightColor = Color::black;
    if (const Light* light = Light::MainDirectional()) {
        lightDir = light->transform().forward();
        lightColor = light->color() * light->intensity();
    }
    const Color& ambient = RenderSettings::ambientLight();

    // glUniform calls write to the program in use, so it must be selected first. The values stay
    // in the program between draws, which is why they are all set again for the next mesh.
    glUseProgram(meshProgram_);
    glUniformMatrix4fv(mModel_, 1, GL_FALSE, model.m);
    glUniformMatrix4fv(mViewProj_, 1, GL_FALSE, viewProjection.m);
    glUniformMatrix4fv(mNormal_, 1, GL_FALSE, normal.m);
    glUniform4f(mColor_, color.r, color.g, color.b, color.a);
    glUniform1i(mLit_, lit ? 1 : 0);
    glUniform1i(mUseVertexColor_, mesh->colors().empty() ? 0 : 1);
    glUniform3f(mLightDir_, lightDir.x, lightDir.y, lightDir.z);
    glUniform3f(mLightColor_, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(mAmbient_, ambient.r, ambient.g, ambient.b);
    glUniform3f(mEmission_, emission.r, emission.g, emission.b);
    // The unit is chosen before TextureFor runs, because an upload inside it binds the new texture
    // to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    glUniform1i(mTex_, 0);
    glBindVertexArray(gl->vao);
    glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
}

// Corners go round the edge of the quad, not in zigzag, to suit the index pattern in FlushQuads.
// Nothing reaches GL until that is called.
void GlRenderer::PushQuad(const Vector3 corners[4], const Vector2 uvs[4], const Color colors[4]) {
    for (int i = 0; i < 4; ++i) {
        quadVertices_.push_back({corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, colors[i].r,
                                 colors[i].g, colors[i].b, colors[i].a});
    }
}

// Draws the waiting quads in one call and empties the batch; an empty batch costs nothing and is
// not counted. The caller sets blending, depth, culling and scissor beforehand.
void GlRenderer::FlushQuads(unsigned texture, const Matrix4x4& matrix) {
    if (quadVertices_.empty()) return;
    const std::size_t quads = quadVertices_.size() / 4;
    // Bound before the index buffer, whose binding is stored in the vertex array.
    glBindVertexArray(quadVao_);
    if (quads > quadEboQuads_) {
        // Shared indices for as many quads as the biggest batch so far; grows rarely.
        quadEboQuads_ = std::max<std::size_t>(quads, quadEboQuads_ * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(quadEboQuads_ * 6);
        for (std::uint32_t q = 0; q < quadEboQuads_; ++q) {
            const std::uint32_t b = q * 4;
            // Splits a quad along its diagonal from corner 0 to corner 2. The second quad has b =
            // 4 and gets 4, 5, 6 and 4, 6, 7.
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
    }
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadVertices_.size() * sizeof(QuadVertex)),
                 quadVertices_.data(), GL_STREAM_DRAW);
    glUseProgram(quadProgram_);
    glUniformMatrix4fv(qMatrix_, 1, GL_FALSE, matrix.m);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(qTex_, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    quadVertices_.clear();
    ++drawCalls_;
}

void GlRenderer::DrawSprite(const SpriteRenderer& sprite, const Matrix4x4& viewProjection) {
    if (!sprite.sprite()) return;
    const Bounds b = sprite.sprite()->bounds();
    const Matrix4x4 model = sprite.transform().localToWorldMatrix();
    const Vector3 mn = b.min(), mx = b.max();
    // Bottom left, top left, top right, bottom right, on the local z = 0 plane; the uvs below
    // follow the same order.
    const Vector3 corners[4] = {
        model.MultiplyPoint3x4({mn.x, mn.y, 0}), model.MultiplyPoint3x4({mn.x, mx.y, 0}),
        model.MultiplyPoint3x4({mx.x, mx.y, 0}), model.MultiplyPoint3x4({mx.x, mn.y, 0})};
    const Rect uv = sprite.sprite()->uvRect();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps texture coordinates and leaves the corners alone, so the sprite mirrors
    // within its own bounds.
    if (sprite.flipX()) std::swap(u0, u1);
    if (sprite.flipY()) std::swap(v0, v1);
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    const Color c = sprite.color() * sprite.EffectiveColor();
    const Color colors[4] = {c, c, c, c};
    PushQuad(corners, uvs, colors);
    FlushQuads(TextureFor(sprite.sprite()->texture().get()), viewProjection);
}

// The whole text is one quad over its local bounds, with the glyph texture stretched across it
// from edge to edge.
void GlRenderer::DrawText(const TextMesh& text, const Matrix4x4& viewProjection) {
    if (text.text().empty()) return;
    const Bounds b = text.localBounds();
    const Matrix4x4 model = text.transform().localToWorldMatrix();
    const Vector3 mn = b.min(), mx = b.max();
    const Vector3 corners[4] = {
        model.MultiplyPoint3x4({mn.x, mn.y, 0}), model.MultiplyPoint3x4({mn.x, mx.y, 0}),
        model.MultiplyPoint3x4({mx.x, mx.y, 0}), model.MultiplyPoint3x4({mx.x, mn.y, 0})};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Color c = text.color() * text.EffectiveColor();
    const Color colors[4] = {c, c, c, c};
    PushQuad(corners, uvs, colors);
    // Without glyphs the box of the text stands in for it.
    FlushQuads(TextureFor(text.glyphTexture().get()), viewProjection);
}

// Builds a quad for each particle and draws the system in one call, in the order the particles are
// stored. They are not sorted by depth here.
void GlRenderer::DrawParticles(const ParticleSystem& system, const Matrix4x4& viewProjection,
                               const Vector3& right, const Vector3& up) {
    if (system.particleCount() == 0) return;
    const Color tint = system.EffectiveColor();
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const ParticleSystem::Particle& p : system.particles()) {
        const Vector3 c = system.WorldPosition(p);
        // Half the size, because the corners lie on both sides of the centre. The camera's right
        // and up axes keep the quad facing the view: size 2 reaches 1 unit each way along them.
        const float h = system.CurrentSize(p) * 0.5f;
        const Vector3 r = right * h, u = up * h;
        const Vector3 corners[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
        const Color color = system.CurrentColor(p) * tint;
        const Color colors[4] = {color, color, color, color};
        PushQuad(corners, uvs, colors);
    }
    const Texture2D* texture = system.EffectiveMaterial().mainTexture().get();
    FlushQuads(texture ? TextureFor(texture) : particleTexture_, viewProjection);
}

// Expects quadVertices_ to be empty on entry, which holds because the sprite, text and particle
// methods flush what they push.
void GlRenderer::DrawUi(int width, int height) {
    const auto& quads = UiDrawList::Get().quads();
    if (quads.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // UI corners are in pixels with the origin at the bottom left: (0, 0) maps to the lower left
    // corner of the window and (width, height) to the upper right.
    const Matrix4x4 ortho =
        Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);

    // Runs of quads with the same texture and clip go in one draw.
    const Texture2D* runTexture = nullptr;
    bool runClip = false;
    Rect runRect;
    // Reads the run variables as they are when it is called, so it must run before they take the
    // values of the next quad.
    auto flush = [&] {
        if (quadVertices_.empty()) return;
        if (runClip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(runRect.xMin())),
                      static_cast<GLint>(std::floor(runRect.yMin())),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, runRect.width))),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, runRect.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        FlushQuads(TextureFor(runTexture), ortho);
    };
    for (const UiQuad& q : quads) {
        const Texture2D* texture = q.texture.get();
        // Just neighbours are merged, since later quads must cover earlier ones: textures A, A, B,
        // A take three draws. Clip rectangles are compared when the quad is clipped, as they do
        // not matter otherwise.
        if (!quadVertices_.empty() &&
            (texture != runTexture || q.clip != runClip || (q.clip && q.clipRect != runRect))) {
            flush();
        }
        runTexture = texture;
        runClip = q.clip;
        runRect = q.clipRect;
        const Vector3 corners[4] = {Vector3(q.corners[0]), Vector3(q.corners[1]), Vector3(q.corners[2]),
                                    Vector3(q.corners[3])};
        PushQuad(corners, q.uvs.data(), q.colors.data());
    }
    // The loop flushes when a run ends at a different quad, so the last run is still waiting here.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Returns RGBA bytes with the top row first, while GL hands rows over from the bottom. Call it
// before the buffers are swapped, as the back buffer's contents are undefined after that.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 comes from source row 2 and output row 2 from source row 0.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    topDown.data() + static_cast<std::size_t>(y) * row);
    }
    return topDown;
}

}  // namespace engine
