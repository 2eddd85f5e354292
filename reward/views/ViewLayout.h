#pragma once
// Building blocks of the reward views' templates: a view's content rectangle at the layout's
// reference size, and anchored pieces placed on it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Reward {

class ViewLayout {
public:
    ViewLayout() = delete;
    static constexpr float kWidth = 1080.f;
    static constexpr float kHeight = 1920.f;

    // The rectangle every piece of a view hangs from (template roots carry no rectangle).
    static engine::GameObject& Content(engine::GameObject& root);
    // A piece occupying [min, max] of its parent, in fractions of the parent's size.
    static engine::GameObject& Area(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                                    engine::Vector2 max);
    static engine::Image& Box(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                              engine::Vector2 max, const engine::Color& color);
    static engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                               engine::Vector2 max, const std::string& text, int fontSize);
    static engine::Button& Button(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                                  engine::Vector2 max, const std::string& label, const engine::Color& color);
};

}  // namespace Reward
