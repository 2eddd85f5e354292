#pragma once
// Wires the program's assets: module types, templates, scenes and the project settings.
#include <string>

#include "core/ProjectInitSettings.h"

namespace Ringfall {

// Registers every init module type the project settings may name.
void RegisterModuleTypes();
// Registers the scenes ("Init" first) and the templates they use.
void RegisterScenes();
// The project settings, read once from assets/project_settings.json; throws engine::AssetError.
Kestrune::ProjectInitSettings& ProjectSettings();
// The program starts in the named scene. Any scene other than the start-up scene stays: when it
// builds the start-up object for the services, that object's scene loader loads no first scene.
void StartInScene(const std::string& sceneName);
// Drops the loaded settings so the next call reads the asset again (tests).
void ForgetProjectSettings();

inline constexpr const char* kInitScene = "Init";
inline constexpr const char* kProjectSettingsFile = "project_settings.json";

}  // namespace Ringfall
