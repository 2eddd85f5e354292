/*
 * Holds the active pointer source in function-local statics built on first use, so current() works
 * before any Install and falls back to the manual source.
 */
#include "engine/ui/PointerSource.h"

namespace engine {
namespace {
std::unique_ptr<PointerSource>& Installed() {
    static std::unique_ptr<PointerSource> installed;
    return installed;
}
}  // namespace

ManualPointerSource& PointerSource::manual() {
    static ManualPointerSource source;
    return source;
}

PointerSource& PointerSource::current() {
    auto& installed = Installed();
    return installed ? *installed : manual();
}

void PointerSource::Install(std::unique_ptr<PointerSource> source) {
    // Destroys the source it replaces, so references from an earlier current() must not be kept.
    Installed() = std::move(source);
}

}  // namespace engine
