#pragma once
#include <string>

namespace Kestrune {

class IOUtils {
public:
    // Creates every missing directory along path; failures reach the caller (std::filesystem errors).
    static void CreatePath(const std::string& path, char separator = '/');
};

}  // namespace Kestrune
