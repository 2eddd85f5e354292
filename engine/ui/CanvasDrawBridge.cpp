/*
 * Copies the quads of the UI renderer into the draw list and turns their CPU pixels into cached
 * textures. The cache is keyed by the address of the source texture; its uid tells whether another
 * texture now lives at that address, and its version whether the pixels changed. Entries idle for
 * a while move to a small pool of spares, from which Adopt serves new sources before it allocates.
 */
#include "engine/ui/CanvasDrawBridge.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasQuad.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace engine {
namespace {
constexpr std::size_t kSpares = 8;
}  // namespace

void CanvasDrawBridge::Install() {
    static CanvasDrawBridge bridge;
    // A static initialiser runs once, so repeated calls register the bridge a single time.
    static const bool registered = [] {
        UiDrawList::Get().Register(&bridge);
        return true;
    }();
    (void)registered;
    UiRenderer::Install();
}

std::shared_ptr<Texture2D> CanvasDrawBridge::TextureFor(const UiTexture& source) {
    // Without pixels there is no texture, and the quad is drawn in plain colour.
    if (source.width <= 0 || source.height <= 0 || source.pixels.empty()) return nullptr;
    auto found = textures_.find(&source);
    if (found == textures_.end()) found = Adopt(source);
    Cached& cached = found->second;
    if (!cached.texture || cached.uid != source.uid || cached.texture->width() != source.width ||
        cached.texture->height() != source.height) {
        if (!cached.texture || cached.texture->width() != source.width || cached.texture->height() != source.height)
            cached.texture = std::make_shared<Texture2D>(source.width, source.height);
        cached.uid = source.uid;
        cached.version = 0;
    }
    // The stored version is one ahead of the source's, which leaves 0 to mean "nothing uploaded":
    // a new source at version 0 compares 0 with 1 and is uploaded.
    if (cached.version != source.version + 1) {
        cached.texture->SetPixels32(source.pixels);
        cached.texture->Apply();
        cached.version = source.version + 1;
    }
    cached.lastFrame = Time::frameCount();
    return cached.texture;
}

// Expects that the source has no entry yet, as TextureFor has checked; inserting the node would
// fail otherwise.
CanvasDrawBridge::Textures::iterator CanvasDrawBridge::Adopt(const UiTexture& source) {
    if (spare_.empty()) return textures_.emplace(&source, Cached{}).first;
    // A render texture still held elsewhere (a draw list not yet rebuilt) is not drawn into.
    std::size_t pick = spare_.size() - 1;
    for (std::size_t i = 0; i < spare_.size(); ++i) {
        const auto& texture = spare_[i].mapped().texture;
        // A use count of 1 means the cache is the sole owner. If no spare fits, the last one is
        // taken for its map node and its texture is dropped below.
        if (texture && texture.use_count() == 1 && texture->width() == source.width &&
            texture->height() == source.height) {
            pick = i;
            break;
        }
    }
    Textures::node_type node = std::move(spare_[pick]);
    spare_.erase(spare_.begin() + static_cast<long>(pick));
    Cached& cached = node.mapped();
    if (cached.texture && (cached.texture.use_count() != 1 || cached.texture->width() != source.width ||
                           cached.texture->height() != source.height))
        cached.texture.reset();
    cached.uid = 0;  // Uploaded afresh below
    // A map key can be changed only while its node is outside the map, so the node is rekeyed
    // without a new allocation.
    node.key() = &source;
    return textures_.insert(std::move(node)).position;
}

void CanvasDrawBridge::FillDrawList(UiDrawList& list) {
    for (const CanvasQuad& quad : UiRenderer::quads()) {
        UiQuad out;
        for (int i = 0; i < 4; ++i) {
            out.corners[static_cast<std::size_t>(i)] = quad.corners[i];
            out.uvs[static_cast<std::size_t>(i)] = quad.uvs[i];
        }
        out.SetColor(quad.color);
        if (quad.texture) out.texture = TextureFor(*quad.texture);
        out.source = quad.source;
        out.clip = quad.clipped;
        out.clipRect = quad.clipRect;
        list.Add(out);
    }
    // Texture pointers live only until the next build: forget the ones not seen for a while.
    if (Time::frameCount() % 120 == 0) {
        for (auto it = textures_.begin(); it != textures_.end();) {
            // Checked every 120 frames: an entry last used at frame 100 stays at frame 120 and
            // goes at frame 240, being 140 frames old. Those drawn in this call were just stamped
            // and stay.
            if (Time::frameCount() - it->second.lastFrame <= 120) {
                ++it;
            } else if (spare_.size() < kSpares) {
                if (spare_.capacity() == 0) spare_.reserve(kSpares);
                // The iterator moves on before the node leaves the map, since it would not be
                // usable for the walk afterwards.
                spare_.push_back(textures_.extract(it++));
            } else {
                it = textures_.erase(it);
            }
        }
    }
}

}  // namespace engine
