/*
 * Reads typed, range-checked values out of parsed JSON and throws an AssetError with the file and
 * field path when one is wrong. Array and Int insist on the key; the Or readers return the
 * fallback when it is absent, yet still throw when it is present with a bad value. They do not
 * notice a misspelt key, which would quietly give the fallback, so a loader needs
 * RejectUnknownKeys to catch it.
 */
#include "game/AssetFields.h"

#include <cstdint>
#include <sstream>

#include "engine/core/Assets.h"

namespace Kestrune {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes out only on success, so a failed parse leaves the caller's colour as it was.
bool ParseHex(const std::string& text, engine::Color& out) {
    // Length 7 or 9 also guarantees whole digit pairs, which keeps text[i + 1] in range below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so a six-digit colour is opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // For "#FF8000" the pairs give 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0.
        bytes[b] = static_cast<uint8_t>(high * 16 + low);
    }
    out = engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string RangeText(double min, double max, bool minExclusive) {
    std::ostringstream text;
    text << "must be " << (minExclusive ? "above " : "at least ") << min << " and at most " << max;
    return text.str();
}
}  // namespace

// An empty where means the top level of the file, so the key stands alone; otherwise "levels[2]"
// and "speed" give "levels[2].speed".
std::string AssetFields::PathOf(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string AssetFields::IndexOf(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

void AssetFields::RejectUnknownKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                                    const std::string& file, const std::string& where) {
    // Must come before the loop: items() also walks arrays, with their indices as keys, and an
    // empty array would pass unnoticed.
    if (!object.is_object()) throw engine::AssetError(file, where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        // Compares text, since key is a std::string; the first key that matches no allowed name
        // ends the check with an error.
        for (const char* name : allowed) known = known || key == name;
        if (!known) throw engine::AssetError(file, PathOf(where, key), "is not a known field");
    }
}

// The result refers into object, so object must outlive it. An empty array is accepted.
const nlohmann::json& AssetFields::Array(const nlohmann::json& object, const std::string& key,
                                         const std::string& file, const std::string& where) {
    const std::string path = PathOf(where, key);
    if (!object.is_object() || !object.contains(key)) throw engine::AssetError(file, path, "is missing");
    const nlohmann::json& value = object.at(key);
    if (!value.is_array()) throw engine::AssetError(file, path, "must be an array");
    return value;
}

int AssetFields::IntOr(const nlohmann::json& object, const std::string& key, int fallback, int min, int max,
                       const std::string& file, const std::string& where) {
    // The fallback is returned unchecked and may lie outside min to max, which lets a caller use
    // it to mark an absent field.
    if (!object.is_object() || !object.contains(key)) return fallback;
    return Int(object, key, min, max, file, where);
}

int AssetFields::Int(const nlohmann::json& object, const std::string& key, int min, int max,
                     const std::string& file, const std::string& where) {
    const std::string path = PathOf(where, key);
    if (!object.is_object() || !object.contains(key)) throw engine::AssetError(file, path, "is missing");
    const nlohmann::json& value = object.at(key);
    // A number written with a decimal point, such as 3.0, is stored as floating point and refused
    // here.
    if (!value.is_number_integer()) throw engine::AssetError(file, path, "must be a whole number");
    // Compared wide, so a huge value cannot wrap into the range.
    const long long number = value.is_number_unsigned() && value.get<unsigned long long>() > 0x7fffffffULL
                                 ? static_cast<long long>(max) + 1
                                 : value.get<long long>();
    // With max 100, an input of 5000000000 was replaced by 101 above, so it fails here like any
    // other value over the limit.
    if (number < min || number > max) throw engine::AssetError(file, path, RangeText(min, max, false));
    // Lossless, because the number now lies between two ints.
    return static_cast<int>(number);
}

float AssetFields::FloatOr(const nlohmann::json& object, const std::string& key, float fallback, float min,
                           float max, bool minExclusive, const std::string& file, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const std::string path = PathOf(where, key);
    const nlohmann::json& value = object.at(key);
    // Whole numbers count too, so 2 is as good as 2.0.
    if (!value.is_number()) throw engine::AssetError(file, path, "must be a number");
    const double number = value.get<double>();
    // With min 0, an exclusive bound refuses 0 itself while an inclusive one accepts it. The error
    // text follows the same flag.
    const bool below = minExclusive ? number <= min : number < min;
    if (below || number > max) throw engine::AssetError(file, path, RangeText(min, max, minExclusive));
    return static_cast<float>(number);
}

bool AssetFields::BoolOr(const nlohmann::json& object, const std::string& key, bool fallback,
                         const std::string& file, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const nlohmann::json& value = object.at(key);
    // Strict about type: 0, 1 and "true" are all refused.
    if (!value.is_boolean()) throw engine::AssetError(file, PathOf(where, key), "must be true or false");
    return value.get<bool>();
}

engine::Color AssetFields::ColorOr(const nlohmann::json& object, const std::string& key,
                                   engine::Color fallback, const std::string& file,
                                   const std::string& where) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    return ParseColor(object.at(key), file, PathOf(where, key));
}

// Takes the finished path rather than a key, so elements of an array can be reported as well as
// named fields.
engine::Color AssetFields::ParseColor(const nlohmann::json& value, const std::string& file,
                                      const std::string& path) {
    engine::Color color;
    // A string that is not valid hex fails the array test too and ends at the throw.
    if (value.is_string() && ParseHex(value.get<std::string>(), color)) return color;
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        bool valid = true;
        for (std::size_t i = 0; i < value.size() && valid; ++i) {
            // The type is tested before get, which would otherwise throw the JSON library's own
            // exception instead of an AssetError. [1, 0.5, 0] passes, while [255, 128, 0] stops at
            // its first component.
            valid = value[i].is_number() && value[i].get<double>() >= 0.0 && value[i].get<double>() <= 1.0;
            if (valid) color[static_cast<int>(i)] = value[i].get<float>();
        }
        // A colour filled only in part is never returned, since one bad component leads to the
        // throw.
        if (valid) return color;
    }
    throw engine::AssetError(
        file, path, "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b] / [r, g, b, a] with components in 0..1");
}

}  // namespace Kestrune
