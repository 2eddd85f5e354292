#pragma once
// The "AdsTest" scene: the ad manager's test panel over the placeholder ads, for trying the ad
// manager by hand in the window.
namespace Ringfall {

inline constexpr const char* kAdsTestScene = "AdsTest";

// Registers the scene and the test panel template. Loading the scene first (with no start-up
// object running yet) builds the start-up object too, so the ad manager runs from the project
// settings; loaded after "Init" it reuses the running one.
void RegisterAdsTestScene();

// The scene's builder: start-up object if none runs, an event system if none exists, the consent
// panel if none exists, then the test panel.
void BuildAdsTestScene();

}  // namespace Ringfall
