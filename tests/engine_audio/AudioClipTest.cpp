/*
 * Exercises saving, loading and creating clips: a round trip through SaveWav and LoadWav,
 * hand-built WAV bytes for each sample format and each defect, and bad arguments to Create. The
 * loader tests fill a WavBytes buffer, write it into a TempDir and pass the path to LoadWav, so no
 * fixed asset is needed. Failures are judged twice, by the null or false result and by the error
 * lines a Debug::Capture has gathered. The capture therefore has to be alive before the call whose
 * log line it counts.
 */
#include "support/TempDir.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::Debug;
using engine::LogLevel;

using test::TempDir;

// Builds WAV bytes field by field, so a test can lie in any one of them.
struct WavBytes {
    std::vector<std::uint8_t> bytes;
    void Tag(const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }
    // WAV fields are little-endian, so the low byte goes first whatever the host: 22050 is 0x5622
    // and is stored as 0x22, 0x56.
    void U16(std::uint16_t v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back(v >> 8);
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
    }
    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    // The default size of 0 doesn't match the real length, yet the format test expects such files
    // to load, so LoadWav must not depend on this field.
    void Header(std::uint32_t riffSize = 0) {
        Tag("RIFF");
        U32(riffSize);
        Tag("WAVE");
    }
    // The body is 16 bytes long whatever chunkSize claims, which is how a test forges the chunk's
    // length. A negative blockAlign asks for the value that fits channels and bits.
    void Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                std::uint32_t chunkSize = 16, int blockAlign = -1) {
        Tag("fmt ");
        U32(chunkSize);
        U16(tag);
        U16(channels);
        U32(rate);
        // 2 channels of 16 bits give 4. The division drops a remainder, so 12 bits would count as
        // 1 byte per sample; the 12-bit case passes 2 itself and is then refused for its sample
        // size, not its block size.
        const std::uint16_t align = blockAlign >= 0 ? blockAlign : channels * (bits / 8);
        U32(rate * align);
        U16(align);
        U16(bits);
    }
    // The claim is a signed 64-bit value so that -1 can mean "use the real size" while 0xFFFFFFFF
    // is still a possible lie. No pad byte follows an odd length: the pcm8 case ends the file
    // after three sample bytes and must still load.
    void Data(const std::vector<std::uint8_t>& samples, std::int64_t claimedSize = -1) {
        Tag("data");
        U32(claimedSize >= 0 ? static_cast<std::uint32_t>(claimedSize)
                             : static_cast<std::uint32_t>(samples.size()));
        bytes.insert(bytes.end(), samples.begin(), samples.end());
    }
    // The stream closes when it goes out of scope, so the bytes are on disk before the caller
    // opens the path for reading.
    void Write(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Each value is made unsigned before it is split, so negative numbers keep their two's complement
// bytes: -16384 is 0xC000 and becomes 0x00, 0xC0.
std::vector<std::uint8_t> Pcm16(std::initializer_list<std::int16_t> values) {
    std::vector<std::uint8_t> out;
    for (std::int16_t v : values) {
        out.push_back(static_cast<std::uint16_t>(v) & 0xFF);
        out.push_back(static_cast<std::uint16_t>(v) >> 8);
    }
    return out;
}

TEST(AudioClip, SavedClipLoadsBackAt16And8Bits) {
    TempDir dir;
    std::vector<float> samples;
    // 200 interleaved values in two channels make 100 frames, the count that samples() and
    // length() are checked against below. The 0.8 factor keeps the wave inside full scale, so
    // clipping can't disturb the comparison.
    for (int i = 0; i < 200; ++i) samples.push_back(std::sin(i * 0.1f) * 0.8f);
    auto clip = AudioClip::Create("wave", samples, 2, 22050);
    ASSERT_TRUE(clip);
    for (int bits : {16, 8}) {
        const std::string path = dir / ("wave" + std::to_string(bits) + ".wav");
        ASSERT_TRUE(clip->SaveWav(path, bits));
        auto loaded = AudioClip::LoadWav(path);
        ASSERT_TRUE(loaded) << bits << "-bit";
        // The loaded name comes from the file, "wave16" or "wave8", and not from the name "wave"
        // the clip was created with.
        EXPECT_EQ(loaded->name(), "wave" + std::to_string(bits));
        EXPECT_EQ(loaded->channels(), 2);
        EXPECT_EQ(loaded->frequency(), 22050);
        EXPECT_EQ(loaded->samples(), 100);
        EXPECT_NEAR(loaded->length(), 100.0f / 22050.0f, 1e-6f);
        // One step is about 0.00003 at 16 bits and about 0.008 at 8 bits, so each tolerance leaves
        // room for rounding by a step but not for a wrong scale or offset.
        const float tolerance = bits == 16 ? 1e-4f : 1.0f / 100.0f;
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_NEAR(loaded->data()[i], samples[i], tolerance) << bits << "-bit sample " << i;
    }
}

TEST(AudioClip, DecodesEachSampleFormat) {
    TempDir dir;
    const float half = 0.5f;
    std::vector<std::uint8_t> floatBytes(8);
    const float floats[2] = {half, -half};
    // The copy keeps the host's byte order, which is the file's order on a little-endian machine.
    std::memcpy(floatBytes.data(), floats, 8);
    // The expected values follow from each format's range. 8-bit samples are unsigned around 128,
    // so 192 gives (192 - 128) / 128 = 0.5; the 24-bit bytes 00 00 40 are 0x400000, half of
    // 0x800000.
    struct Case {
        const char* label;
        std::uint16_t tag, channels, bits;
        std::vector<std::uint8_t> data;
        std::vector<float> expected;
    } cases[] = {
        {"pcm8 mono", 1, 1, 8, {128, 192, 64}, {0.0f, 0.5f, -0.5f}},
        {"pcm16 stereo", 1, 2, 16, Pcm16({16384, -16384}), {0.5f, -0.5f}},
        {"pcm24 mono", 1, 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"float32 stereo", 3, 2, 32, floatBytes, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        WavBytes wav;
        wav.Header();
        wav.Format(c.tag, c.channels, 8000, c.bits);
        wav.Tag("LIST");  // An unknown chunk before the data is skipped
        // The chunk claims 3 bytes but 4 follow, because RIFF pads odd chunks to an even length. A
        // loader that skipped just 3 would look for the next tag one byte too early and miss the
        // data chunk.
        wav.U32(3);
        wav.Raw("abc\0", 4);
        wav.Data(c.data);
        const std::string path = dir / "case.wav";
        wav.Write(path);
        auto clip = AudioClip::LoadWav(path);
        ASSERT_TRUE(clip) << c.label;
        EXPECT_EQ(clip->channels(), c.channels) << c.label;
        EXPECT_EQ(clip->frequency(), 8000) << c.label;
        // This has to be an assertion that ends the test, since the loop below indexes data() up
        // to the expected size.
        ASSERT_EQ(clip->data().size(), c.expected.size()) << c.label;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-3f) << c.label << " sample " << i;
    }
}

// Each case writes one defect through its build function and names a fragment of the message it
// should cause. The sizes near 0xFFFFFFFF also check that adding a claimed length to a position
// can't wrap round and pass the bounds test.
TEST(AudioClip, BadFilesGiveNullAndNameTheProblem) {
    TempDir dir;
    struct Case {
        const char* label;
        std::function<void(WavBytes&)> build;
        const char* problem;
    } cases[] = {
        {"empty file", [](WavBytes&) {}, "not a RIFF/WAVE"},
        {"not riff", [](WavBytes& w) { w.Tag("OggS"), w.U32(0), w.Tag("WAVE"); }, "not a RIFF/WAVE"},
        {"no format",
         [](WavBytes& w) {
             w.Header(), w.Data(Pcm16({1, 2}));
         },
         "no format chunk"},
        {"no data", [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 16); }, "no data chunk"},
        {"truncated data",
         [](WavBytes& w) {
             // Four sample bytes are present where 4000 are claimed.
             w.Header(), w.Format(1, 1, 8000, 16), w.Data(Pcm16({1, 2}), 4000);
         },
         "truncated"},
        {"huge format chunk",
         [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 16, 0xFFFFFFF0u), w.Data(Pcm16({1})); },
         "malformed format chunk"},
        {"huge unknown chunk",
         [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 16), w.Tag("junk"), w.U32(0xFFFFFFFFu); },
         "runs past the end"},
        {"huge data chunk",
         [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 16), w.Data(Pcm16({1}), 0xFFFFFFFFll); },
         "truncated"},
        {"three channels",
         [](WavBytes& w) {
             w.Header(), w.Format(1, 3, 8000, 16), w.Data(Pcm16({1, 2, 3}));
         },
         "3 channels"},
        {"12-bit samples",
         [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 12, 16, 2), w.Data(Pcm16({1})); }, "sample size"},
        {"zero rate", [](WavBytes& w) { w.Header(), w.Format(1, 1, 0, 16), w.Data(Pcm16({1})); },
         "sample rate"},
        {"compressed", [](WavBytes& w) { w.Header(), w.Format(2, 1, 8000, 4, 16, 1), w.Data({1}); },
         "unsupported sample format"},
        {"block size lies",
         [](WavBytes& w) { w.Header(), w.Format(1, 1, 8000, 16, 16, 7), w.Data(Pcm16({1})); },
         "inconsistent block size"},
    };
    for (const Case& c : cases) {
        WavBytes wav;
        c.build(wav);
        const std::string path = dir / "bad.wav";
        wav.Write(path);
        // A fresh capture per case starts the count at zero, so exactly one error per bad file is
        // required, without follow-up messages.
        Debug::Capture capture;
        EXPECT_EQ(AudioClip::LoadWav(path), nullptr) << c.label;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.label;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.problem))
            << c.label << ": expected '" << c.problem << "'";
        EXPECT_TRUE(capture.Contains(LogLevel::Error, path)) << c.label;
    }
}

TEST(AudioClip, MissingAndOversizedFilesAreRefusedBeforeReading) {
    TempDir dir;
    Debug::Capture capture;
    EXPECT_EQ(AudioClip::LoadWav(dir / "absent.wav"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be read"));

    // A sparse file: large on paper, nothing written.
    const std::string huge = dir / "huge.wav";
    // The temporary stream is closed at the end of this statement, so the file exists by the time
    // resize_file, which can't create one, is called.
    std::ofstream(huge).put('R');
    // One byte over the limit is the smallest size to be refused. The content isn't a valid header
    // either, so getting "too large" instead of "not a RIFF/WAVE" shows that the size is checked
    // first.
    fs::resize_file(huge, AudioClip::kMaxWavBytes + 1);
    EXPECT_EQ(AudioClip::LoadWav(huge), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "too large"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST(AudioClip, CreateRejectsBadShapes) {
    // Five values in five channels form a whole frame, so that case fails on the channel count
    // alone, while three values in stereo leave half a frame over.
    struct Case {
        const char* label;
        std::size_t count;
        int channels, frequency;
    } cases[] = {
        {"no channels", 4, 0, 44100}, {"five channels", 5, 5, 44100}, {"odd stereo", 3, 2, 44100},
        {"zero rate", 4, 1, 0},       {"negative rate", 4, 1, -1},
    };
    for (const Case& c : cases) {
        Debug::Capture capture;
        EXPECT_EQ(AudioClip::Create("bad", std::vector<float>(c.count), c.channels, c.frequency), nullptr)
            << c.label;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.label;
    }
    // No samples at all is a valid shape: the result is a clip of length 0, not null.
    auto empty = AudioClip::Create("empty", {}, 1, 44100);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->samples(), 0);
    EXPECT_EQ(empty->length(), 0.0f);
}

TEST(AudioClip, SaveToAnUnwritablePathFailsWithALogLine) {
    auto clip = AudioClip::Create("tone", std::vector<float>(10, 0.1f), 1, 8000);
    ASSERT_TRUE(clip);
    Debug::Capture capture;
    EXPECT_FALSE(clip->SaveWav("/nonexistent-folder/tone.wav"));
    // Here 24 is the bit depth. LoadWav reads 24-bit files, but SaveWav refuses to write them.
    EXPECT_FALSE(clip->SaveWav("/tmp/tone.wav", 24));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

}  // namespace
