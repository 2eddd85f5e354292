#pragma once
// Fits the anchors of UI panels to the screen's safe area (notches, rounded corners).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune {

class SafeArea : public engine::Behaviour {
public:
    std::vector<engine::RectTransform*> panels;
    bool ConformX = true;
    bool ConformY = true;

    engine::Rect LastSafeArea{0, 0, 0, 0};
    int LastScreenWidth = 0;
    int LastScreenHeight = 0;
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;

    // Re-fits when the safe area, the screen size or the orientation changed since the last fit.
    void Refresh();
    void ApplySafeArea(engine::Rect r);

protected:
    void Awake() override { Refresh(); }
};

}  // namespace Kestrune
