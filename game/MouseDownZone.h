#pragma once
// The full-screen input area: a press starts the ball's fall, a release ends it. Presses in the zone's
// first half second are ignored, so the tap that opened the game does not start it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "game/PlayerController.h"

namespace Kestrune {

class MouseDownZone : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    static constexpr float kReadyDelay = 0.5f;

    engine::Ref<PlayerController> playerController;
    // The settings column (SettingsPanel.IsActiveSettingsButton and Hide(true)); none in a scene
    // without a settings menu.
    std::function<bool()> settingsPanelIsOpen;
    std::function<void()> settingsPanelHide;
    bool ready = false;

    // The UI toolkit's press and release on the zone's full-screen graphic.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The same without an event (bots, tests, the guide).
    void OnPointerDown();
    void OnPointerUp();
    void GoReady() { ready = true; }

protected:
    void Start() override;

private:
    engine::Routine ReadyRoutine();
};

}  // namespace Kestrune
