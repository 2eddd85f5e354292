#pragma once
// Clips by name. The game refers to a clip by name; a name not registered in code is looked for as
// sounds/<name>.wav under the assets folder (spaces read as underscores) the first time it is asked for.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // Registers under the clip's own name, replacing any clip of that name.
    static void Register(std::shared_ptr<AudioClip> clip);
    static void Register(const std::string& name, std::shared_ptr<AudioClip> clip);
    // The registered clip, else the one loaded from the assets; nullptr (with one error line per
    // name) when neither exists.
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    static bool Contains(const std::string& name);
    static std::vector<std::string> Names();
    // The asset path a name is looked for at, relative to the assets folder.
    static std::string AssetPathOf(const std::string& name);
    static void Clear();
};

}  // namespace engine
