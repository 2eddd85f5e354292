/*
 * Hands the init module factory and the template registry names paired with function pointers;
 * nothing is built here.
 */
#include "ui/UiKitModules.h"

#include "core/InitModuleFactory.h"
#include "engine/core/Template.h"
#include "ui/AudioControllerInitModule.h"
#include "ui/FloatingMessage.h"
#include "ui/FloatingMessageInitModule.h"
#include "ui/SceneLoaderInitModule.h"

namespace Kestrune {

void RegisterUiKitInitModules() {
    // The key is a separate string literal, so renaming the class does not change the name it is
    // registered under.
    InitModuleFactory::Register("AudioControllerInitModule", &AudioControllerInitModule::FromJson);
    InitModuleFactory::Register("FloatingMessageInitModule", &FloatingMessageInitModule::FromJson);
    InitModuleFactory::Register("SceneLoaderInitModule", &SceneLoaderInitModule::FromJson);
}

void RegisterUiKitTemplates() {
    engine::Templates::Register(FloatingMessage::DEFAULT_TEMPLATE, &FloatingMessage::BuildDefaultCanvas);
}

}  // namespace Kestrune
