#pragma once
// Creates init modules by their type name from their entry in the project settings asset.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/InitModule.h"

namespace Kestrune {

class InitModuleFactory {
public:
    // `file` and `where` name the entry in errors.
    using Maker = std::function<std::unique_ptr<InitModule>(const nlohmann::json& entry, const std::string& file,
                                                            const std::string& where)>;
    static void Register(const std::string& type, Maker maker);
    static bool Has(const std::string& type);
    static std::unique_ptr<InitModule> Create(const nlohmann::json& entry, const std::string& file,
                                              const std::string& where);
    // The framework's own module types.
    static void RegisterCoreModules();
};

}  // namespace Kestrune
