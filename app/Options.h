#pragma once
// Command-line options of ringfall.
#include <optional>
#include <string>

namespace Ringfall {

struct Options {
    bool help = false;
    bool headless = false;
    int frames = -1;  // -1: until the program quits
    std::string dataDir;
    std::optional<unsigned> seed;
    std::string error;  // set when the command line is wrong
};

Options ParseOptions(int argc, const char* const* argv);
const char* UsageText();

}  // namespace Ringfall
