#include "core/InitModuleFactory.h"

#include <map>

#include "core/AssetInitModule.h"
#include "core/FrameRateInitModule.h"
#include "core/PrefsInitModule.h"
#include "core/TemplateInitModule.h"
#include "engine/core/Assets.h"
#include "tween/TweenInitModule.h"

namespace Kestrune {
namespace {
std::map<std::string, InitModuleFactory::Maker>& Makers() {
    static std::map<std::string, InitModuleFactory::Maker> makers;
    return makers;
}
}  // namespace

void InitModuleFactory::Register(const std::string& type, Maker maker) { Makers()[type] = std::move(maker); }

bool InitModuleFactory::Has(const std::string& type) { return Makers().count(type) > 0; }

std::unique_ptr<InitModule> InitModuleFactory::Create(const nlohmann::json& entry, const std::string& file,
                                                      const std::string& where) {
    const auto type = engine::Assets::Field<std::string>(entry, "type", file, where);
    auto found = Makers().find(type);
    if (found == Makers().end()) throw engine::AssetError(file, where + ".type", "names unknown module '" + type + "'");
    auto module = found->second(entry, file, where);
    module->SetName(type);
    return module;
}

void InitModuleFactory::RegisterCoreModules() {
    Register("PrefsInitModule", &PrefsInitModule::FromJson);
    Register("FrameRateInitModule", &FrameRateInitModule::FromJson);
    Register("TemplateInitModule", &TemplateInitModule::FromJson);
    Register("AssetInitModule", &AssetInitModule::FromJson);
    Register("TweenInitModule", &TweenInitModule::FromJson);
}

}  // namespace Kestrune
