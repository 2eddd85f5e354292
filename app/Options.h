#pragma once
// Command-line options of ringfall.
#include <optional>
#include <string>

namespace Ringfall {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;  // a bot plays, headless
    int levels = 1;         // levels the bot plays
    int frames = -1;  // -1: until the program quits
    std::string dataDir;
    std::string scene;        // empty: the start-up scene
    std::string screenshot;   // PNG of the last frame
    int width = 540;
    int height = 960;
    std::optional<unsigned> seed;
    std::string operatorUrl;  // the operator's service, e.g. from operator-stub
    bool debugBoard = false;  // the testers' board opens before the game
    std::string error;  // set when the command line is wrong
};

Options ParseOptions(int argc, const char* const* argv);
const char* UsageText();

}  // namespace Ringfall
