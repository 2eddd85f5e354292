#pragma once
// The game screen's HUD canvas, built in code: an overlay canvas laid out for a 1080 x 1920 portrait
// screen, holding the input zone, the progress bar, the score, the combo bar, the start menu, the win
// panel and the game-over panel, with a UIController wired to all of them and its buttons bound.
//
// Drawing order, back to front: input zone, progress bar and score, combo bar, menu, win panel,
// game-over panel. The menu takes no hits, so the first press reaches the input zone under it; the
// win and game-over panels cover the screen and keep presses off the input zone.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/TapTrigger.h"
#include "game/UIController.h"

namespace Kestrune {

struct HudCanvas {
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kProgressBarWidth = 600.0f;

    UIController& ui;
    engine::Canvas& canvas;
    // Full screen, behind every panel: the Game scene puts the ball's MouseDownZone here.
    engine::RectTransform& inputZone;
    // The ball's combo bar (PlayerController's comboObject, its fill image and comboWarningObject).
    engine::GameObject& comboObject;
    engine::Image& comboFillbarImage;
    engine::GameObject& comboWarningObject;
    // Bound to UIController::NextLevelButton, ReplayLevelButton, ReviveAdsButton and SkipRevive.
    TapTrigger& winPanelTap;
    engine::Button& replayButton;
    engine::Button& reviveButton;
    engine::Button& skipReviveButton;
};

// Builds the HUD under `parent` (a root of its own when null) in the menu state: menu shown, bar
// transparent, win and game-over panels hidden. The Game scene then wires it, e.g.:
//   HudCanvas hud = BuildHudCanvas();
//   hud.ui.gameFlow = UIController::GameFlow::Of<GameController>();
//   hud.ui.SetPlayerController(player);  // needs game/Platform.h for platformIndex
//   hud.inputZone.gameObject().AddComponent<MouseDownZone>() ...;
//   game.uiController = &hud.ui;
//   player.comboObject = &hud.comboObject; player.comboWarningObject = &hud.comboWarningObject;
// The scene also needs an engine::EventSystem for the buttons and the taps.
HudCanvas BuildHudCanvas(engine::Transform* parent = nullptr);

}  // namespace Kestrune
