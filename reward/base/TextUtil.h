#pragma once
#include <string_view>

namespace Reward {

class TextUtil {
public:
    // The text without leading and trailing white space.
    static std::string_view Trim(std::string_view text);
    // Whether a list such as "US, gb;DE|fr" holds the code; items are trimmed and compared without
    // regard to case. An empty code is never contained.
    static bool ListContains(std::string_view list, std::string_view code);
};

}  // namespace Reward
