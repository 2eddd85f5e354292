/*
 * Keeps one process-wide table of clips by name and fills it on demand from the assets. Find tries
 * the table, then the names that already failed, and only then the disk; both outcomes are
 * remembered until Register or Clear changes them. No lock is taken, so calls must not overlap
 * between threads.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::set<std::string> missing;  // names already reported, so a hot path logs once
};

Registry& Get() {
    static Registry registry;
    return registry;
}

}  // namespace

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Copied first, because within a single call the clip could be moved away before its name is
    // read.
    const std::string name = clip->name();
    Register(name, std::move(clip));
}

void AudioClips::Register(const std::string& name, std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Keeps a name that now has a clip from staying marked as failed.
    Get().missing.erase(name);
    Get().clips[name] = std::move(clip);
}

std::string AudioClips::AssetPathOf(const std::string& name) {
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '_');
    return "sounds/" + file + ".wav";
}

std::shared_ptr<AudioClip> AudioClips::Find(const std::string& name) {
    Registry& registry = Get();
    if (auto it = registry.clips.find(name); it != registry.clips.end()) return it->second;
    if (registry.missing.count(name)) return nullptr;
    // Names come from data, so keep them inside the sounds folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        Debug::LogError("Audio clip name '", name, "' is not a valid clip name");
        registry.missing.insert(name);
        return nullptr;
    }
    const std::string path = Assets::PathOf(AssetPathOf(name));
    if (!std::filesystem::exists(path)) {
        Debug::LogError("Audio clip '", name, "' is not registered and ", path, " does not exist");
        registry.missing.insert(name);
        return nullptr;
    }
    auto clip = AudioClip::LoadWav(path);
    if (!clip) {
        registry.missing.insert(name);
        return nullptr;
    }
    // LoadWav named the clip after its file; "door open" is loaded from door_open.wav, so the
    // asked-for name is put back to match the key.
    clip->SetName(name);
    registry.clips[name] = clip;
    return clip;
}

bool AudioClips::Contains(const std::string& name) {
    return Get().clips.count(name) > 0;
}

// Sorted by name, as the map keeps its keys in order.
std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Get().clips) names.push_back(name);
    return names;
}

// Clips still held elsewhere stay alive. Failed names are tried, and reported, afresh.
void AudioClips::Clear() {
    Get().clips.clear();
    Get().missing.clear();
}

}  // namespace engine
