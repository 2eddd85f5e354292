/*
 * Each overload builds a ColoredText and hands it to the last one, the only place that writes to
 * the engine log.
 */
#include "core/ColorDebug.h"

#include "engine/core/Debug.h"

namespace Kestrune {

void ColorDebug::Log(CustomColor color, const std::string& value) {
    Log(ColoredText(color, value));
}

void ColorDebug::Log(const engine::Color& color, const std::string& value) {
    Log(ColoredText(color, value));
}

void ColorDebug::Log(const engine::Color& color, int value) {
    Log(ColoredText(color, std::to_string(value)));
}

// Append runs after the colour tag is closed, so label "Score" with 5 gives "Score: " inside the
// tag and a plain 5 behind it.
void ColorDebug::Log(CustomColor color, const std::string& stringLabel, int value) {
    Log(ColoredText(color, stringLabel + LABEL_SEPARATOR).Append(value));
}

void ColorDebug::Log(const engine::Color& color, const std::string& stringLabel, int value) {
    Log(ColoredText(color, stringLabel + LABEL_SEPARATOR).Append(value));
}

void ColorDebug::Log(const ColoredText& extendedFormatter) {
    engine::Debug::Log(extendedFormatter.text);
}

}  // namespace Kestrune
