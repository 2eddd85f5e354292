#pragma once
// Sampled sound: interleaved float samples in [-1, 1], mono or stereo, at the clip's own rate.
//
// Clips are shared (std::shared_ptr) because the audio thread keeps the one it is mixing alive
// while the main thread may drop its last reference.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // The largest WAV file LoadWav reads; anything bigger is refused before it is read.
    static constexpr std::uintmax_t kMaxWavBytes = 64u * 1024u * 1024u;

    // Reads a PCM (8, 16, 24 or 32-bit) or float (32-bit) WAV, mono or stereo. A missing, malformed
    // or oversized file gives nullptr and one error line naming the file and the problem.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // Wraps samples made in code; `samples` is interleaved when there are two channels.
    // Bad arguments give nullptr and an error line.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    // Writes an 8 or 16-bit PCM WAV; false (with an error line) when the file cannot be written.
    bool SaveWav(const std::string& path, int bitsPerSample = 16) const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames per channel, as the engine counts them.
    int samples() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // Interleaved sample data, samples() * channels() values.
    const std::vector<float>& data() const { return data_; }
    // The sample of `channel` at `frame`; out-of-range frames read silence.
    float Sample(int frame, int channel) const {
        if (frame < 0 || frame >= frames_) return 0.0f;
        return data_[static_cast<std::size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
    }

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
};

}  // namespace engine
