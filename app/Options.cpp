/*
 * Turns the command line into an Options value in one pass and supplies the help text. Each
 * argument is matched by its full name, and options that take a value pull in the argument after
 * it, so the loop index moves by two for them. Errors are not thrown: the text lands in
 * Options::error and the loop stops there, so a caller must look at that field before it uses the
 * others, some of which may already be filled.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace Ringfall {
namespace {
// Succeeds only when the whole text is a number: from_chars must stop exactly at the end, so "12"
// passes and "12x" fails. Leading spaces and a "+" are refused, and so is a number too large for
// T. After a failure such as "12x", out may already hold 12, so callers must go by the return
// value.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && ptr == text.data() + text.size() && !text.empty();
}
}  // namespace

const char* UsageText() {
    return "Usage: ringfall [options]\n"
           "Hold the mouse button (or a finger) to smash the ball down through the tower.\n"
           "\n"
           "Options:\n"
           "  --help            Show this text and exit.\n"
           "  --headless        Run without a window.\n"
           "  --frames N        Stop after N frames.\n"
           "  --autoplay        A bot plays; with --headless it prints one line per level and exits.\n"
           "  --levels N        Levels the headless bot plays (default 1).\n"
           "  --scene NAME      Start in scene NAME instead of the start-up scene (Demo: the engine demo; AdsTest: the ads test panel).\n"
           "  --size WxH        Window size in pixels (default 540x960).\n"
           "  --screenshot FILE Write the last frame as a PNG (with --frames; works offscreen).\n"
           "  --data-dir PATH   Keep preferences in PATH instead of the user's data folder.\n"
           "  --seed N          Seed the random number source, for a repeatable run.\n"
           "  --operator URL    Talk to the operator's service at URL (http or https), e.g. operator-stub's address.\n"
           "  --debug-board     Open the testers' debug board first; the reward layer starts once it is closed.\n";
}

// Starts at 1 because argv[0] is the program's name. A repeated option overwrites the earlier
// value.
Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances the loop's own i, so the value is not read again as an option. It takes the
        // next argument as it stands, even one that begins with "--". At the end of the list it
        // sets the error and returns null, and each caller skips its own check on null so that
        // this message stays.
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                options.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--debug-board") {
            options.debugBoard = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--levels") {
            const char* v = value(arg);
            if (v && (!ParseNumber(v, options.levels) || options.levels < 1)) options.error = "--levels needs a count";
        } else if (arg == "--frames") {
            const char* v = value(arg);
            // 0 is accepted here, but the default of -1, which means no limit, cannot be given by
            // hand.
            if (v && (!ParseNumber(v, options.frames) || options.frames < 0)) options.error = "--frames needs a count";
        } else if (arg == "--scene") {
            if (const char* v = value(arg)) options.scene = v;
        } else if (arg == "--screenshot") {
            if (const char* v = value(arg)) options.screenshot = v;
        } else if (arg == "--size") {
            const char* v = value(arg);
            if (v) {
                const std::string_view text(v);
                const auto x = text.find('x');
                // For "540x960" the x is at index 3, giving "540" and "960". Both sides must lie
                // within 64 to 8192, limits included. A second x ends up in the height text and
                // fails to parse.
                if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), options.width) ||
                    !ParseNumber(text.substr(x + 1), options.height) || options.width < 64 || options.height < 64 ||
                    options.width > 8192 || options.height > 8192)
                    options.error = "--size needs WxH, e.g. 540x960";
            }
        } else if (arg == "--data-dir") {
            if (const char* v = value(arg)) options.dataDir = v;
        } else if (arg == "--operator") {
            if (const char* v = value(arg)) {
                const std::string_view url(v);
                if (!url.starts_with("http://") && !url.starts_with("https://")) {
                    options.error = "--operator needs an http:// or https:// address";
                } else {
                    options.operatorUrl = v;
                }
            }
        } else if (arg == "--seed") {
            // Parsed as unsigned, so "-1" is refused; options.seed stays empty unless a number was
            // read, which keeps seed 0 distinct from no seed.
            unsigned seed = 0;
            const char* v = value(arg);
            if (v && ParseNumber(v, seed)) {
                options.seed = seed;
            } else if (v) {
                options.error = "--seed needs a number";
            }
        } else {
            options.error = "unknown option " + std::string(arg);
        }
        // Stopping at the first error keeps a later one from replacing its message.
        if (!options.error.empty()) break;
    }
    return options;
}

}  // namespace Ringfall
