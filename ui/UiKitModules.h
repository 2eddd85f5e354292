#pragma once
// The UI kit's init module types and templates, for the program to register at start.
namespace Kestrune {

// AudioControllerInitModule, FloatingMessageInitModule and SceneLoaderInitModule.
void RegisterUiKitInitModules();
// The default toast canvas, under FloatingMessage::DEFAULT_TEMPLATE.
void RegisterUiKitTemplates();

}  // namespace Kestrune
