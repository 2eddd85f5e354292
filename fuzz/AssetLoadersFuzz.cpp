// Feeds one input, as the text of an asset file, to the parser and to every asset loader. A loader
// may only answer with an AssetError; anything else (another exception, a crash, a sanitizer report,
// a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/AdsData.h"
#include "ads/AdsInitModules.h"
#include "core/ColorDebugSettings.h"
#include "core/InitModuleFactory.h"
#include "core/PrefsSettings.h"
#include "core/ProjectInitSettings.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "game/ColorPresetsDatabase.h"
#include "game/LevelDatabase.h"
#include "game/ProjectData.h"
#include "tween/TweenInitModule.h"
#include "ui/AudioSettings.h"
#include "ui/ShareController.h"
#include "ui/UiKitModules.h"

namespace {

void SetUpOnce() {
    // Loaders that name other files look in a folder that does not exist, so they fail at once.
    unsetenv("RINGFALL_ASSETS");
    engine::Assets::SetRoot("/nonexistent/ringfall-fuzz-assets");
    // Each rejected input logs a line; printing them would be most of the time spent.
    engine::Debug::SetConsoleLevel(static_cast<engine::LogLevel>(3));
    Kestrune::InitModuleFactory::RegisterCoreModules();
    Kestrune::RegisterAdsInitModules();
    Kestrune::RegisterUiKitInitModules();
}

template <class Load>
void Expect(Load load) {
    try {
        load();
    } catch (const engine::AssetError&) {
        // The one allowed answer to a bad asset.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUpOnce(), true);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json asset;
    try {
        asset = engine::Assets::ParseJson(text, "fuzz.json");
    } catch (const engine::AssetError&) {
        return 0;
    }
    const std::string file = "fuzz.json";
    Expect([&] { Kestrune::ProjectData::FromJson(asset, file); });
    Expect([&] { Kestrune::LevelDatabase::FromJson(asset, file); });
    Expect([&] { Kestrune::ColorPresetsDatabase::FromJson(asset, file); });
    Expect([&] { Kestrune::AudioSettings::FromJson(asset, file); });
    Expect([&] { Kestrune::AdsData::FromJson(asset, file); });
    Expect([&] { Kestrune::ShareSettings::FromJson(asset, file); });
    Expect([&] { Kestrune::ColorDebugSettings::FromJson(asset, file); });
    Expect([&] { Kestrune::PrefsSettings::FromJson(asset, file, ""); });
    Expect([&] { Kestrune::TweenInitModule::FromJson(asset, file, ""); });
    Expect([&] { Kestrune::ProjectInitSettings::FromJson(asset, file); });
    return 0;
}
