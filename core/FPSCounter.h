#pragma once
// An on-screen frames-per-second label. The rate is measured each frame; the label is drawn in the
// render pass through a label drawer that an immediate-mode GUI connects (nothing is drawn until then).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Rect.h"

namespace Kestrune {

class FPSCounter : public engine::Behaviour {
public:
    // Draws `text` right-aligned and bold in `area` (pixels, origin at the top left).
    using LabelDrawer = std::function<void(const std::string& text, engine::Rect area)>;
    static LabelDrawer& labelDrawer();

    // The last measured rate, a whole number.
    float fps() const { return fps_; }
    const std::string& text() const { return text_; }
    // The label's place: 200 x 20 pixels, 10 from the right edge, at the top.
    static engine::Rect LabelArea();
    // One GUI pass: draws the label.
    void OnGUI();

    // Rates are capped here, so a frame of a few nanoseconds cannot overflow the count.
    static constexpr float MAX_FPS = 999999.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetRate(float fps);
    void RemoveHook();

    float fps_ = 0.0f;
    std::string text_ = "0 FPS";
    engine::Engine::HookToken hook_ = -1;
};

}  // namespace Kestrune
