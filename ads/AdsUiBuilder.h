#pragma once
// Small builders for the ad panels' UI: a screen canvas that scales with the window, filled
// rectangles, labels and buttons, all placed by anchors so they follow any screen size.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextGenerator.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Kestrune {

class AdsUiBuilder {
public:
    AdsUiBuilder() = delete;

    // The portrait size the ad canvases are authored for.
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

    // A hit-testable screen canvas on a new child of `root` (template roots carry no rectangle).
    static engine::Canvas& ScreenCanvas(engine::GameObject& root, const std::string& name, int sortingOrder);

    // Anchors the rectangle of `object` and sets its corners' offsets from those anchors.
    static engine::RectTransform& Place(engine::GameObject& object, const engine::Vector2& anchorMin,
                                        const engine::Vector2& anchorMax,
                                        const engine::Vector2& offsetMin = engine::Vector2(0.f, 0.f),
                                        const engine::Vector2& offsetMax = engine::Vector2(0.f, 0.f));

    // An empty rectangle filling its parent.
    static engine::GameObject& Group(const std::string& name, engine::Transform& parent);
    // A plain-coloured rectangle filling its parent; it takes hits, so it blocks what lies behind it.
    static engine::Image& Box(const std::string& name, engine::Transform& parent, const engine::Color& color);
    // A wrapping label filling its parent; it lets hits through to what lies behind it.
    static engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                               int fontSize, engine::TextAnchor alignment,
                               const engine::Color& color = engine::Color::white);
    // A coloured button filling its parent with a centred label; a click runs `onClick`.
    static engine::Button& MakeButton(const std::string& name, engine::Transform& parent,
                                      const std::string& label, const engine::Color& color,
                                      std::function<void()> onClick);

    // A click handler that calls `method` on `target` while it lives (buttons may outlive it).
    template <class T>
    static std::function<void()> Call(T& target, void (T::*method)()) {
        engine::Ref<T> ref = &target;
        return [ref, method] {
            if (T* live = ref.get()) (live->*method)();
        };
    }
};

}  // namespace Kestrune
