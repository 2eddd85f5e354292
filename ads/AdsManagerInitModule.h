#pragma once
// Starts the ad manager from the project settings' module list.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdsData.h"
#include "core/InitModule.h"

namespace engine {
struct Template;
}

namespace Kestrune {

class AdsManagerInitModule : public InitModule {
public:
    AdsManagerInitModule() { moduleName = "Ads Manager"; }

    // Null when the asset is missing or unreadable: every ad kind is then switched off.
    std::shared_ptr<const AdsData> settings;
    const engine::Template* dummyCanvasTemplate = nullptr;
    bool loadAdOnStart = true;

    void CreateComponent(Initialiser& initialiser) override;

    // Entry fields: "settings" (asset path of the ads settings), "dummyCanvasTemplate" (template name),
    // "loadAdOnStart" (bool). A missing settings file or template is logged and left empty.
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
