/*
 * Reads WAV files into interleaved float samples and writes them back as 8 or 16-bit PCM. LoadWav
 * takes the whole file into memory, walks its chunks, checks the format and decodes each sample,
 * then hands over to Create, which checks channels, rate and length before the private constructor
 * runs. Loading failures end in Fail, which logs one line and returns nullptr; SaveWav logs its
 * own and returns false. Numbers are put together and split byte by byte, so the result does not
 * depend on the machine's byte order.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// Not a sample layout of its own: LoadWav swaps this tag for the one in the sub-format id before
// CheckFormat sees it.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// In Hz, for loaded and code-made clips alike. It fits an int, which the casts in Create and
// LoadWav rely on.
constexpr std::uint32_t kMaxFrequency = 384000;

// Low byte first, as RIFF stores numbers. The caller must have checked that two bytes are there.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t ReadU32(const std::uint8_t* p) {
    // Each byte is widened before the shift; a top byte of 0x80 or more would overflow a signed
    // int when shifted by 24.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The format chunk's fields that decoding needs. blockAlign is the size in bytes of one frame, all
// channels together.
struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Decodes one sample of the given layout to [-1, 1].
float DecodeSample(const std::uint8_t* p, const WavFormat& format) {
    if (format.tag == kFormatFloat) {
        float value;
        std::uint32_t bits = ReadU32(p);
        std::memcpy(&value, &bits, sizeof value);
        // A NaN would pass through clamp unchanged, so it is turned into silence, and infinities
        // with it.
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    switch (format.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives 0.9921875.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
        case 24: {
            std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, and taking off 16777216
            // gives -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        // Only 32-bit PCM arrives here, since CheckFormat has refused other sizes.
        default:
            return static_cast<float>(static_cast<std::int32_t>(ReadU32(p))) / 2147483648.0f;
    }
}

// On failure `problem` holds the reason, worded to follow the path in Fail's message.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::string& problem) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        problem = "cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    if (size > AudioClip::kMaxWavBytes) {
        problem = "is too large (" + std::to_string(size) + " bytes, at most " +
                  std::to_string(AudioClip::kMaxWavBytes) + ")";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A short read sets the stream's fail state, so a file that shrank after its size was taken is
    // caught here.
    if (!in) {
        problem = "could not be read to the end";
        return std::nullopt;
    }
    return bytes;
}

// Returns an empty string when the format is one we decode, else what is wrong with it.
std::string CheckFormat(const WavFormat& f) {
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        return "has an unsupported sample format (" + std::to_string(f.tag) + ")";
    if (f.channels != 1 && f.channels != 2)
        return "has " + std::to_string(f.channels) + " channels (mono or stereo only)";
    if (f.frequency == 0 || f.frequency > kMaxFrequency)
        return "has an invalid sample rate (" + std::to_string(f.frequency) + ")";
    const bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    // Float is limited to 32 bits because DecodeSample reads four bytes for that tag without
    // looking at the size.
    if ((f.tag == kFormatPcm && !pcmBits) || (f.tag == kFormatFloat && f.bits != 32))
        return "has an unsupported sample size (" + std::to_string(f.bits) + " bits)";
    // LoadWav counts frames by blockAlign but steps through samples by bits / 8, so the two must
    // agree; 16-bit stereo has to say 4. With the checks above, this also keeps LoadWav from
    // dividing by zero.
    if (f.blockAlign != f.channels * (f.bits / 8)) return "has an inconsistent block size";
    return {};
}

std::shared_ptr<AudioClip> Fail(const std::string& path, const std::string& problem) {
    Debug::LogError("Audio clip '", path, "' ", problem);
    return nullptr;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

// Relies on Create having refused zero channels. The frame count reads the member data_, as the
// parameter has already been moved from, so data_ must stay declared before frames_.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<std::size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels != 1 && channels != 2)
        return Fail(name, "needs 1 or 2 channels, got " + std::to_string(channels));
    if (frequency <= 0 || frequency > static_cast<int>(kMaxFrequency))
        return Fail(name, "has an invalid sample rate (" + std::to_string(frequency) + ")");
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        return Fail(name, "has a sample count that is not a multiple of its channels");
    // The frame count is stored as an int, so a longer clip would not fit.
    if (samples.size() / static_cast<std::size_t>(channels) > static_cast<std::size_t>(INT32_MAX))
        return Fail(name, "is too long");
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::string problem;
    auto file = ReadFile(path, problem);
    if (!file) return Fail(path, problem);
    const std::vector<std::uint8_t>& bytes = *file;
    // The RIFF size at offset 4 is not looked at; each chunk is measured against the real file
    // length instead.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(path, "is not a RIFF/WAVE file");

    std::optional<WavFormat> format;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    std::size_t at = 12;
    // Chunks are walked with sizes checked against what is left, so a lying header cannot read past the end.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::size_t size = ReadU32(header + 4);
        const std::size_t left = bytes.size() - at - 8;
        const std::uint8_t* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (size < 16 || size > left) return Fail(path, "has a malformed format chunk");
            WavFormat f;
            f.tag = ReadU16(body);
            f.channels = ReadU16(body + 2);
            f.frequency = ReadU32(body + 4);
            f.blockAlign = ReadU16(body + 12);
            f.bits = ReadU16(body + 14);
            if (f.tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format id.
                if (size < 40) return Fail(path, "has a malformed extensible format chunk");
                f.tag = ReadU16(body + 24);
            }
            format = f;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (size > left)
                return Fail(path, "is truncated (data chunk of " + std::to_string(size) + " bytes, " +
                                      std::to_string(left) + " present)");
            samples = body;
            sampleBytes = size;
            // The walk stops at the sample data, so a format chunk placed after it is not seen and
            // the file is refused.
            break;
        } else if (size > left) {
            return Fail(path, "has a chunk that runs past the end of the file");
        }
        // `size` is known to fit in `left` by now, so the sum cannot wrap. A 5-byte chunk moves
        // `at` by 14.
        at += 8 + size + (size & 1);  // Chunks are padded to an even size
    }
    if (!format) return Fail(path, "has no format chunk");
    if (!samples) return Fail(path, "has no data chunk");
    if (std::string bad = CheckFormat(*format); !bad.empty()) return Fail(path, bad);

    // A trailing partial frame is dropped: 10 bytes of 16-bit stereo give 2 frames, and the last 2
    // bytes stay unread.
    const std::size_t frames = sampleBytes / format->blockAlign;
    const std::size_t bytesPerSample = format->bits / 8;
    std::vector<float> data(frames * format->channels);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = DecodeSample(samples + i * bytesPerSample, *format);
    return Create(std::filesystem::path(path).stem().string(), std::move(data), format->channels,
                  static_cast<int>(format->frequency));
}

bool AudioClip::SaveWav(const std::string& path, int bitsPerSample) const {
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        Debug::LogError("Audio clip '", name_, "' cannot be written with ", bitsPerSample, "-bit samples");
        return false;
    }
    const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bitsPerSample / 8);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(data_.size()) * bytesPerSample;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header but counts the padding: three 8-bit mono
    // samples give 36 + 3 + 1 = 40 in a 48-byte file.
    PutU32(out, 36 + dataBytes + (dataBytes & 1));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, static_cast<std::uint16_t>(channels_));
    PutU32(out, static_cast<std::uint32_t>(frequency_));
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 Hz writes 176400 and 4.
    PutU32(out, static_cast<std::uint32_t>(frequency_) * channels_ * bytesPerSample);
    PutU16(out, static_cast<std::uint16_t>(channels_ * bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(bitsPerSample));
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : data_) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        if (bitsPerSample == 8) {
            // Scaled as the decoder scales back, so a round trip is off by at most half a step.
            out.push_back(
                static_cast<std::uint8_t>(std::clamp(std::lround(clamped * 128.0f), -128L, 127L) + 128));
        } else {
            // 1.0 scales to 32768, one more than an int16 holds, hence the upper limit of 32767;
            // -1.0 lands on -32768 exactly.
            PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                            std::clamp(std::lround(clamped * 32768.0f), -32768L, 32767L))));
        }
    }
    if (dataBytes & 1) out.push_back(0);  // Chunks are padded to an even size
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        Debug::LogError("Audio clip '", name_, "' could not be written to '", path, "'");
        return false;
    }
    return true;
}

}  // namespace engine
