/*
 * Turns a JSON asset into clip references and vibration lengths. Load reads the asset and passes
 * it to FromJson, which fetches each section through Table and each clip through Clip. A malformed
 * section throws an AssetError, which Load turns into a log line and a null result.
 */
#include "ui/AudioSettings.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {

using engine::Assets;

// Holds member pointers rather than clips, so the one list serves whichever Music instance it is
// applied to. A new clip field must be added here by hand or it is never a candidate.
const std::vector<Music::Field>& Music::Fields() {
    static const std::vector<Field> fields = {&Music::gameMusic};
    return fields;
}

namespace {

AudioClipRef Clip(const nlohmann::json& table, const std::string& key, const std::string& file,
                  const std::string& where) {
    const auto name = Assets::FieldOr<std::string>(table, key, "", file, where);
    // An unnamed clip is allowed: it gives null without a registry lookup.
    if (name.empty()) return nullptr;
    return engine::AudioClips::Find(name);
}

// A missing section becomes an empty object, so its entries all take their defaults; a value of
// another kind, such as an array, throws.
nlohmann::json Table(const nlohmann::json& asset, const std::string& key, const std::string& file) {
    auto table = Assets::FieldOr<nlohmann::json>(asset, key, nlohmann::json::object(), file);
    if (!table.is_object()) throw engine::AssetError(file, key, "must be an object");
    return table;
}

}  // namespace

AudioSettings AudioSettings::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw engine::AssetError(file, "", "must be an object");
    AudioSettings settings;
    const auto music = Table(asset, "music", file);
    settings.music.gameMusic = Clip(music, "gameMusic", file, "music");

    const auto sounds = Table(asset, "sounds", file);
    settings.sounds.buttonSound = Clip(sounds, "buttonSound", file, "sounds");
    settings.sounds.platformDestructAudioClip = Clip(sounds, "platformDestructAudioClip", file, "sounds");
    settings.sounds.platformBounceAudioClip = Clip(sounds, "platformBounceAudioClip", file, "sounds");
    settings.sounds.playerHitAudioClip = Clip(sounds, "playerHitAudioClip", file, "sounds");
    settings.sounds.gameOverAudioClip = Clip(sounds, "gameOverAudioClip", file, "sounds");
    settings.sounds.gameWinAudioClip = Clip(sounds, "gameWinAudioClip", file, "sounds");

    const auto vibrations = Table(asset, "vibrations", file);
    settings.vibrations.shortVibration =
        Assets::FieldOr<std::int32_t>(vibrations, "shortVibration", 0, file, "vibrations");
    settings.vibrations.longVibration =
        Assets::FieldOr<std::int32_t>(vibrations, "longVibration", 0, file, "vibrations");
    // Zero passes, but a single negative length rejects the whole asset, clips included.
    if (settings.vibrations.shortVibration < 0 || settings.vibrations.longVibration < 0)
        throw engine::AssetError(file, "vibrations", "durations must not be negative");
    return settings;
}

// Catches AssetError alone; an exception of another type still reaches the caller.
std::shared_ptr<const AudioSettings> AudioSettings::Load(const std::string& relativePath) {
    try {
        return std::make_shared<const AudioSettings>(FromJson(Assets::ReadJson(relativePath), relativePath));
    } catch (const engine::AssetError& error) {
        engine::Debug::LogError("AudioSettings: ", error.what(), "; the game runs without sound");
        return nullptr;
    }
}

}  // namespace Kestrune
