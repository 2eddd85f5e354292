#pragma once
// Small UTF-8 helpers for text entry and layout; malformed bytes decode as U+FFFD.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static std::vector<std::uint32_t> Decode(std::string_view text);
    static void Append(std::string& out, std::uint32_t codepoint);
    // Number of characters (code points).
    static std::size_t Length(std::string_view text);
    // Removes the last character.
    static void PopBack(std::string& text);
};

}  // namespace engine
