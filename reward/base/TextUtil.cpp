/*
 * Both functions work on views into the caller's characters: nothing is copied, so a trimmed
 * result must not outlive the text it came from.
 */
#include "reward/base/TextUtil.h"

#include <cctype>

namespace Reward {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, so each char passes through unsigned char
        // first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view TextUtil::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool TextUtil::ListContains(std::string_view list, std::string_view code) {
    code = Trim(code);
    if (code.empty()) return false;
    std::size_t start = 0;
    // The bound includes the end, so "US," yields "US" and then an empty item, which cannot match
    // a code that is not empty.
    while (start <= list.size()) {
        std::size_t end = list.find_first_of(",;|", start);
        if (end == std::string_view::npos) end = list.size();
        if (SameIgnoringCase(Trim(list.substr(start, end - start)), code)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace Reward
