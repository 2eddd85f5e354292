#pragma once
// A builder of rich-text log lines: colour, bold and italic tags that the engine log renders.
#include <string>

#include "core/ColorDebugSettings.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Kestrune {

class ColoredText {
public:
    ColoredText(CustomColor colorEnum, std::string text);
    ColoredText(const engine::Color& color, std::string text);
    // `hashCode` is a colour text such as "#FF8800".
    ColoredText(const std::string& hashCode, std::string text);

    // The line so far, tags included.
    std::string text;

    ColoredText& MakeBold();
    ColoredText& MakeItalic();
    ColoredText& Append(int value);
    ColoredText& Append(float value);
    ColoredText& Append(double value);
    ColoredText& Append(const engine::Vector3& value);
    ColoredText& Append(const std::string& value);
    ColoredText& Append(const char* value) { return Append(std::string(value ? value : "")); }
    ColoredText& Append(const ColoredText& coloredText);
    // The whole line, tags included.
    ColoredText& ToUpper();
    ColoredText& ToLower();

    static constexpr const char* COLOR_TAG_START = "<color=";
    static constexpr const char* COLOR_TAG_END = ">";
    static constexpr const char* COLOR_TAG_CLOSE = "</color>";
    static constexpr const char* BOLD_OPEN = "<b>";
    static constexpr const char* BOLD_CLOSE = "</b>";
    static constexpr const char* ITALIC_OPEN = "<i>";
    static constexpr const char* ITALIC_CLOSE = "</i>";

private:
    ColoredText& ApllyColor(const std::string& hashCode);
    ColoredText& ApllyColor(const engine::Color& color);
};

}  // namespace Kestrune
