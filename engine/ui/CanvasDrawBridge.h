#pragma once
// Hands the canvases' quads to the back ends' draw list each frame, turning UI pixel textures into
// render textures (one per UI texture, uploaded again only when its pixels change; render textures
// of UI textures gone are reused by size).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

struct UiTexture;

class CanvasDrawBridge : public IUiRenderer {
public:
    // Registers the bridge with the draw list once; safe to call again.
    static void Install();

    void FillDrawList(UiDrawList& list) override;

private:
    struct Cached {
        std::shared_ptr<Texture2D> texture;
        std::uint64_t uid = 0;
        std::uint64_t version = 0;
        long lastFrame = 0;
    };
    using Textures = std::unordered_map<const UiTexture*, Cached>;
    std::shared_ptr<Texture2D> TextureFor(const UiTexture& texture);
    Textures::iterator Adopt(const UiTexture& source);
    Textures textures_;
    // Entries of UI textures gone, kept for new ones: a label whose texture changes size now and then
    // takes one (with its render texture, when the size matches) instead of allocating.
    std::vector<Textures::node_type> spare_;
};

}  // namespace engine
