#pragma once
// Checked reads shared by the game's asset loaders: numbers in a range, colours, and a guard against
// misspelt keys (a typo would otherwise fall back to a default without a word).
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Color.h"

namespace Kestrune {

class AssetFields {
public:
    AssetFields() = delete;

    // "where.key", or "key" at the top level.
    static std::string PathOf(const std::string& where, const std::string& key);
    // "where[index]".
    static std::string IndexOf(const std::string& where, std::size_t index);

    // Throws AssetError when object is not an object or holds a key outside allowed.
    static void RejectUnknownKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                                  const std::string& file, const std::string& where);

    // The array under key; throws when missing or not an array.
    static const nlohmann::json& Array(const nlohmann::json& object, const std::string& key,
                                       const std::string& file, const std::string& where = {});

    // An integer in [min, max]; the fallback when absent. A fractional number is rejected.
    static int IntOr(const nlohmann::json& object, const std::string& key, int fallback, int min, int max,
                     const std::string& file, const std::string& where = {});
    static int Int(const nlohmann::json& object, const std::string& key, int min, int max,
                   const std::string& file, const std::string& where = {});
    // A number in [min, max], or in (min, max] with minExclusive; the fallback when absent.
    static float FloatOr(const nlohmann::json& object, const std::string& key, float fallback, float min,
                         float max, bool minExclusive, const std::string& file,
                         const std::string& where = {});
    static bool BoolOr(const nlohmann::json& object, const std::string& key, bool fallback,
                       const std::string& file, const std::string& where = {});

    // A colour written "#RRGGBB", "#RRGGBBAA" (hex, either case) or [r, g, b] / [r, g, b, a] with
    // components in [0, 1]; the fallback when absent. A hex alpha defaults to FF, an array alpha to 1.
    static engine::Color ColorOr(const nlohmann::json& object, const std::string& key, engine::Color fallback,
                                 const std::string& file, const std::string& where = {});
    // The same for a value already taken out of its object; path names it in the error.
    static engine::Color ParseColor(const nlohmann::json& value, const std::string& file,
                                    const std::string& path);
};

}  // namespace Kestrune
