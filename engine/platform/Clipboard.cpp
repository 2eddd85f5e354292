/*
 * Keeps one process-wide writer function, empty until SetWriter installs one, and SetText hands
 * the text to it and passes its answer back.
 */
#include "engine/platform/Clipboard.h"

namespace engine {
namespace {

Clipboard::Writer& Current() {
    static Clipboard::Writer writer;
    return writer;
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    const Writer& writer = Current();
    return writer && writer(text);
}

void Clipboard::SetWriter(Writer writer) {
    Current() = std::move(writer);
}

bool Clipboard::HasWriter() {
    return static_cast<bool>(Current());
}

}  // namespace engine
