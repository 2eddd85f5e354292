#include "engine/ui/CanvasDrawBridge.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasQuad.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace engine {

void CanvasDrawBridge::Install() {
    static CanvasDrawBridge bridge;
    static const bool registered = [] {
        UiDrawList::Get().Register(&bridge);
        return true;
    }();
    (void)registered;
    UiRenderer::Install();
}

std::shared_ptr<Texture2D> CanvasDrawBridge::TextureFor(const UiTexture& source) {
    if (source.width <= 0 || source.height <= 0 || source.pixels.empty()) return nullptr;
    Cached& cached = textures_[&source];
    if (!cached.texture || cached.uid != source.uid || cached.texture->width() != source.width ||
        cached.texture->height() != source.height) {
        if (!cached.texture || cached.texture->width() != source.width || cached.texture->height() != source.height)
            cached.texture = std::make_shared<Texture2D>(source.width, source.height);
        cached.uid = source.uid;
        cached.version = 0;
    }
    if (cached.version != source.version + 1) {
        cached.texture->SetPixels32(source.pixels);
        cached.texture->Apply();
        cached.version = source.version + 1;
    }
    cached.lastFrame = Time::frameCount();
    return cached.texture;
}

void CanvasDrawBridge::FillDrawList(UiDrawList& list) {
    for (const CanvasQuad& quad : UiRenderer::quads()) {
        UiQuad out;
        for (int i = 0; i < 4; ++i) {
            out.corners[static_cast<std::size_t>(i)] = quad.corners[i];
            out.uvs[static_cast<std::size_t>(i)] = quad.uvs[i];
        }
        out.SetColor(quad.color);
        if (quad.renderTexture) {
            out.texture = quad.renderTexture;
        } else if (quad.texture) {
            out.texture = TextureFor(*quad.texture);
        }
        out.source = quad.source;
        out.clip = quad.clipped;
        out.clipRect = quad.clipRect;
        list.Add(out);
    }
    // Texture pointers live only until the next build: forget the ones not seen for a while.
    if (Time::frameCount() % 120 == 0) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            it = Time::frameCount() - it->second.lastFrame > 120 ? textures_.erase(it) : std::next(it);
        }
    }
}

}  // namespace engine
