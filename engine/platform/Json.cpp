#include "engine/platform/Json.h"

#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {
namespace {

void LogWarning(const std::string& message) { Debug::LogWarning(message); }

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's message quotes the input, which may hold secrets: report the position only.
        LogWarning("JSON: " + std::string(what) + " is malformed at byte " + std::to_string(error.byte));
    } catch (const Json::exception& error) {
        LogWarning("JSON: " + std::string(what) + " could not be read (error " + std::to_string(error.id) +
                   ")");
    }
    return std::nullopt;
}

}  // namespace engine
