#include "core/IOUtils.h"

#include <filesystem>
#include <vector>

namespace Kestrune {

void IOUtils::CreatePath(const std::string& path, char separator) {
    namespace fs = std::filesystem;
    if (fs::is_directory(path)) return;
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);

    // An absolute path starts with an empty part: the prefix then begins at the root.
    std::string prefix;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string current = prefix + parts[i];
        if (!parts[i].empty() && !fs::is_directory(current)) fs::create_directory(current);
        prefix = current + '/';
    }
}

}  // namespace Kestrune
