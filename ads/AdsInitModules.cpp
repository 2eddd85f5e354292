/*
 * Makes the ads code known to the start-up system by registering canvas templates and init module
 * types under their names.
 */
#include "ads/AdsInitModules.h"

#include "ads/AdsDummyController.h"
#include "ads/AdsManagerInitModule.h"
#include "ads/AppsFlyerInitModule.h"
#include "ads/FacebookInitModule.h"
#include "ads/FirebaseDynamicLinksInitModule.h"
#include "ads/FirebaseInitModule.h"
#include "ads/FirebaseMessagesInitModule.h"
#include "ads/GDPRPanel.h"
#include "ads/OneSignalInitModule.h"
#include "core/InitModuleFactory.h"

namespace Kestrune {

void RegisterAdsInitModules() {
    // Both templates are registered along with the modules, so they can be found by the time a
    // module type is created from the settings.
    AdsDummyController::RegisterTemplate();
    GDPRPanel::RegisterTemplate();
    // The string is the lookup key and is not derived from the class, so renaming a class must
    // leave it unchanged or existing settings stop matching.
    InitModuleFactory::Register("AdsManagerInitModule", &AdsManagerInitModule::FromJson);
    InitModuleFactory::Register("FirebaseInitModule", &FirebaseInitModule::FromJson);
    InitModuleFactory::Register("FirebaseMessagesInitModule", &FirebaseMessagesInitModule::FromJson);
    InitModuleFactory::Register("FirebaseDynamicLinksInitModule", &FirebaseDynamicLinksInitModule::FromJson);
    InitModuleFactory::Register("AppsFlyerInitModule", &AppsFlyerInitModule::FromJson);
    InitModuleFactory::Register("FacebookInitModule", &FacebookInitModule::FromJson);
    InitModuleFactory::Register("OneSignalInitModule", &OneSignalInitModule::FromJson);
}

}  // namespace Kestrune
