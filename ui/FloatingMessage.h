#pragma once
// The global toast: a one-line message that pops in, holds briefly and fades out; a tap on the text
// closes it early. Its canvas lives under the start-up object, so it survives scene loads.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class FloatingMessage : public engine::Behaviour {
public:
    static constexpr const char* DEFAULT_TEMPLATE = "FloatingMessageCanvas";

    engine::Ref<engine::RectTransform> windowRectTransform;
    engine::Ref<engine::CanvasGroup> windowCanvasGroup;
    engine::Ref<engine::Text> floatingText;
    engine::Ref<engine::Image> panelImage;
    engine::Vector2 panelPadding{30.0f, 25.0f};
    // The engine has no content-size fitter: the text is sized to its preferred size, wrapped at this width.
    float maxTextWidth = 640.0f;
    std::shared_ptr<TweenCase> animationTweenCase;

    static void ShowMessage(const std::string& message, float timeMultiplier = 1.0f);
    void Init();

    static FloatingMessage* Instance() { return floatingMessage.get(); }
    static void ResetStatics() { floatingMessage.reset(); }

    // Fills a template root with the default toast canvas (overlay, window, panel, text).
    static void BuildDefaultCanvas(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void Show(const std::string& message, float timeMultiplier);
    void OnPanelClick();
    void FitPanel();
    void Hold(float timeMultiplier);
    void FadeOut(float timeMultiplier);
    void HideWindow();

    static inline engine::Ref<FloatingMessage> floatingMessage;
};

}  // namespace Kestrune
