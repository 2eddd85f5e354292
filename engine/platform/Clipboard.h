#pragma once
// The system clipboard, behind a seam: the window back end installs its writer; without one
// (headless, tests) nothing can be copied and SetText says so.
#include <functional>
#include <string>

namespace engine {

class Clipboard {
public:
    using Writer = std::function<bool(const std::string&)>;

    // False when there is no clipboard or the text could not be put there.
    static bool SetText(const std::string& text);
    // Null removes the writer.
    static void SetWriter(Writer writer);
    static bool HasWriter();
};

}  // namespace engine
