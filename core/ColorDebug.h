#pragma once
// Coloured information lines in the engine log.
#include <string>

#include "core/ColoredText.h"

namespace Kestrune {

class ColorDebug {
public:
    ColorDebug() = delete;

    static void Log(CustomColor color, const std::string& value);
    static void Log(const engine::Color& color, const std::string& value);
    static void Log(const engine::Color& color, int value);
    // The label and separator coloured, the value after the colour tag.
    static void Log(CustomColor color, const std::string& stringLabel, int value);
    static void Log(const engine::Color& color, const std::string& stringLabel, int value);
    static void Log(const ColoredText& extendedFormatter);

    static constexpr const char* LABEL_SEPARATOR = ": ";
};

}  // namespace Kestrune
