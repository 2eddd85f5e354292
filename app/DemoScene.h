#pragma once
// "Demo": the visual check of the engine layer (a lit spinning tower of ring wedges, a ball, sparks,
// and a UI panel with a filling bar).
namespace Ringfall {

inline constexpr const char* kDemoScene = "Demo";

void RegisterDemoScene();
// Builds the demo into the active scene (what the registered builder runs).
void BuildDemoScene();

}  // namespace Ringfall
