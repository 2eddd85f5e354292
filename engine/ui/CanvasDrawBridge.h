#pragma once
// Hands the canvases' quads to the back ends' draw list each frame, turning UI pixel textures into
// render textures (one per UI texture, uploaded again only when its pixels change).
#include <cstdint>
#include <memory>
#include <unordered_map>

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
    std::shared_ptr<Texture2D> TextureFor(const UiTexture& texture);
    std::unordered_map<const UiTexture*, Cached> textures_;
};

}  // namespace engine
