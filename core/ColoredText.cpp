/*
 * Builds the line by wrapping or extending a single string, so the order of calls decides what the
 * tags cover. The constructors apply the colour first; MakeBold and MakeItalic then enclose
 * everything written so far, while Append adds text outside the tags already closed. The modifiers
 * return the same object for chaining.
 */
#include "core/ColoredText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/CoreExtensions.h"

namespace Kestrune {
namespace {

// The shortest text that reads back as the same value, as the platform prints numbers.
template <class F>
std::string ShortestText(F value) {
    // 64 characters hold the shortest form of any float or double. Keeping the caller's type
    // matters: 0.1f gives "0.1", whereas widened to double it would show the extra digits.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

// The parameter hides the member and has been moved from by the time the body runs; ApllyColor
// works on the member.
ColoredText::ColoredText(CustomColor colorEnum, std::string text) : text(std::move(text)) {
    ApllyColor(ColorDebugSettings::GetColorByEnum(colorEnum));
}

ColoredText::ColoredText(const engine::Color& color, std::string text) : text(std::move(text)) {
    ApllyColor(color);
}

ColoredText::ColoredText(const std::string& hashCode, std::string text) : text(std::move(text)) {
    ApllyColor(hashCode);
}

ColoredText& ColoredText::ApllyColor(const std::string& hashCode) {
    // The code goes in as given, without a check: "#4FC3F7" and "Kestrune" give
    // "<color=#4FC3F7>Kestrune</color>".
    text = COLOR_TAG_START + hashCode + COLOR_TAG_END + text + COLOR_TAG_CLOSE;
    return *this;
}

ColoredText& ColoredText::ApllyColor(const engine::Color& color) {
    return ApllyColor(CoreExtensions::ToHex(color));
}

ColoredText& ColoredText::MakeBold() {
    text = BOLD_OPEN + text + BOLD_CLOSE;
    return *this;
}

ColoredText& ColoredText::MakeItalic() {
    text = ITALIC_OPEN + text + ITALIC_CLOSE;
    return *this;
}

ColoredText& ColoredText::Append(int value) {
    return Append(std::to_string(value));
}
ColoredText& ColoredText::Append(float value) {
    return Append(ShortestText(value));
}
ColoredText& ColoredText::Append(double value) {
    return Append(ShortestText(value));
}

ColoredText& ColoredText::Append(const engine::Vector3& value) {
    std::array<char, 160> buffer{};
    // Fixed at two decimals, unlike the single-number overloads. snprintf cuts the text at the
    // buffer's size rather than overrunning it.
    std::snprintf(buffer.data(), buffer.size(), "(%.2f, %.2f, %.2f)", static_cast<double>(value.x),
                  static_cast<double>(value.y), static_cast<double>(value.z));
    return Append(std::string(buffer.data()));
}

ColoredText& ColoredText::Append(const std::string& value) {
    text += value;
    return *this;
}

ColoredText& ColoredText::Append(const ColoredText& coloredText) {
    return Append(coloredText.text);
}

ColoredText& ColoredText::ToUpper() {
    // Taking unsigned char keeps bytes above 127 from reaching toupper as negative values, which
    // is undefined. Bytes are converted one at a time, so multi-byte characters aren't treated as
    // letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return *this;
}

ColoredText& ColoredText::ToLower() {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return *this;
}

}  // namespace Kestrune
