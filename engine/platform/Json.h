#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

using Json = nlohmann::json;

// Parses text; on malformed input logs a warning naming `what` (a file or request, never the text)
// and returns nullopt.
std::optional<Json> ParseJson(std::string_view text, std::string_view what);

namespace json_detail {

// Whether the value can be read as T without a type change or loss of range.
template <typename T>
bool Holds(const Json& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) return std::in_range<T>(value.get<uint64_t>());
        if (value.is_number_integer()) return std::in_range<T>(value.get<int64_t>());
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        return std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        return !value.is_null();
    }
}

}  // namespace json_detail

// Reads a value as T; a wrong type or an out-of-range number gives the fallback. Never throws
// for a type mismatch.
template <typename T>
T JsonAs(const Json& value, const std::type_identity_t<T>& fallback) {
    if (!json_detail::Holds<T>(value)) return fallback;
    try {
        return value.get<T>();
    } catch (const Json::exception&) {
        // Containers and user types with a from_json can still mismatch deeper down.
        return fallback;
    }
}

// Reads object[key] as T; a missing key, a non-object or a wrong type gives the fallback.
template <typename T>
T JsonGet(const Json& object, std::string_view key, const std::type_identity_t<T>& fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    return JsonAs<T>(*found, fallback);
}

}  // namespace engine
