/*
 * Checks that values written by Serializer read back equal in binary and XML, and that missing,
 * damaged or foreign files give a default object instead of a half-filled one. The fixture tests
 * work in a temporary folder set through static paths on Application and Serializer, so SetUp and
 * TearDown must put that shared state in place and replace it again. Debug::Capture objects
 * collect log lines, and the place where one is created decides which calls it counts. The later
 * tests need no folder: they drive the encryption functions and the binary archives directly in
 * memory.
 */
#include "core/Serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SerializerTestTypes.h"
#include "TempDir.h"
#include "core/GlobalSave.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace {

using Kestrune::Serializer;
using Type = Serializer::SerializeType;
using engine::LogLevel;

// Binary mode keeps line-end bytes as they are on disk. A file that cannot be opened gives an
// empty string, the same as an empty file, so callers that need content must check for it, as the
// ASSERTs after the calls do.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces whatever the file held. The stream closes when the function returns, so the bytes are
// on disk before the caller lets Serializer read them. Zero bytes inside the string are written
// too, because the string carries its own length.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives the eight bytes of the value in the machine's own byte order, to forge length prefixes. On
// a little-endian machine 16 becomes the byte 0x10 followed by seven zeros.
std::string U64(std::uint64_t value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every member differs from its default, so a reader that returns a new object cannot pass
// ExpectSame. The name has characters that XML must escape and a two-byte UTF-8 letter, and 2.5 is
// exact in binary, which allows plain equality after a trip through text.
sertest::Profile SampleProfile() {
    sertest::Profile p;
    p.name = "Ann <&> \"quoted\" \xc3\xa9";
    p.level = 42;
    p.speed = 2.5f;
    p.sound = true;
    p.scores = {3, 1, 4, 1, 5};
    return p;
}

void ExpectSame(const sertest::Profile& a, const sertest::Profile& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.sound, b.sound);
    EXPECT_EQ(a.scores, b.scores);
}

class SerializerTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so nothing is written when there
    // is no temporary folder. The Resources folder is only named, not created; a test that writes
    // there has to create it first.
    void SetUp() override {
        engine::Engine::Reset();
        ASSERT_FALSE(dir_.path().empty());
        engine::Application::SetPersistentDataPath(dir_.path());
        Serializer::SetResourcesPath(dir_ / "Resources");
    }
    // The resources path is static and would otherwise still name this test's folder when the next
    // test starts.
    void TearDown() override {
        Serializer::SetResourcesPath("");
        engine::Engine::Reset();
    }
    periphery::TempDir dir_;
};

TEST_F(SerializerTest, RoundTripsInBothFormats) {
    // Both passes use the same file name, so the XML pass also shows that an existing file of the
    // other format is replaced.
    for (Type type : {Type::Binary, Type::Xml}) {
        engine::Debug::Capture capture;
        ASSERT_TRUE(Serializer::SerializeToPDP(SampleProfile(), "profile", type, "unused"));
        EXPECT_TRUE(Serializer::FileExistsAtPDP("profile"));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "profile.tmp")) << "the temporary file is renamed away";
        ExpectSame(Serializer::DeserializeFromPDP<sertest::Profile>("profile", type, "unused", true),
                   SampleProfile());
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << static_cast<int>(type);
    }
}

TEST_F(SerializerTest, XmlHoldsOneElementPerMember) {
    ASSERT_TRUE(Serializer::SerializeToPath(SampleProfile(), dir_.path(), "profile.xml", Type::Xml));
    const std::string xml = Serializer::LoadTextFileAtPath(dir_ / "profile.xml");
    EXPECT_NE(xml.find("<level>42</level>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("&lt;&amp;&gt;"), std::string::npos) << xml;
    ExpectSame(Serializer::DesirializeFromPath<sertest::Profile>(dir_.path(), "profile.xml", Type::Xml),
               SampleProfile());
}

TEST_F(SerializerTest, PolymorphicSnapshotsRoundTripInBothFormats) {
    for (Type type : {Type::Binary, Type::Xml}) {
        // Built anew for each format, since FixedOwner::Save moves its snapshot out and can hand
        // it over only once, and the vector itself is moved into the GlobalSave below.
        std::vector<Kestrune::SavedDataContainer> containers;
        sertest::FixedOwner a("a", std::make_unique<sertest::Snapshot>(7));
        sertest::FixedOwner b("b", std::make_unique<sertest::TextSnapshot>("hello"));
        sertest::FixedOwner c("c", nullptr);
        containers.emplace_back(a);
        containers.emplace_back(b);
        containers.emplace_back(c);
        ASSERT_TRUE(
            Serializer::SerializeToPDP(Kestrune::GlobalSave(std::move(containers)), "save", type, ""));

        auto loaded = Serializer::DeserializeFromPDP<Kestrune::GlobalSave>("save", type, "", true);
        ASSERT_TRUE(loaded.SaveObjects().has_value());
        const auto& read = *loaded.SaveObjects();
        // This has to stop the test on a mismatch, because the lines below index three entries.
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0].ContainerUniqueName(), "a");
        // The container only knows the base type. The cast succeeds only if the reader recreated
        // the concrete class, which it finds by the type name stored in the file and registered in
        // SerializerTestTypes.h.
        auto* first = dynamic_cast<sertest::Snapshot*>(read[0].SaveObject());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->value, 7);
        auto* second = dynamic_cast<sertest::TextSnapshot*>(read[1].SaveObject());
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->text, "hello");
        EXPECT_EQ(read[2].SaveObject(), nullptr);
    }
    // An empty root keeps "no array" apart from "an empty array".
    ASSERT_TRUE(Serializer::SerializeToPDP(Kestrune::GlobalSave(), "save", Type::Binary, ""));
    EXPECT_FALSE(
        Serializer::DeserializeFromPDP<Kestrune::GlobalSave>("save", Type::Binary, "", true).SaveObjects());
}

TEST_F(SerializerTest, MissingFileGivesANewObjectLoggedOnlyWhenAsked) {
    // One way of reading a file that is not there, with the level and number of log lines it
    // should cause. Reads from the persistent data path give a warning, and only when the last
    // argument asks for it; the other two sources report an error without being asked.
    struct Case {
        const char* what;
        std::function<sertest::Profile()> read;
        LogLevel level;
        std::size_t lines;
    };
    const Case cases[] = {
        {"pdp, not logged",
         [] { return Serializer::DeserializeFromPDP<sertest::Profile>("none", Type::Binary, "", false); },
         LogLevel::Warning, 0},
        {"pdp binary, logged",
         [] { return Serializer::DeserializeFromPDP<sertest::Profile>("none", Type::Binary, "", true); },
         LogLevel::Warning, 1},
        {"path xml",
         [&] { return Serializer::DesirializeFromPath<sertest::Profile>(dir_.path(), "none", Type::Xml); },
         LogLevel::Error, 1},
        {"resources binary",
         [] { return Serializer::DeserializeFromResourses<sertest::Profile>("none", Type::Binary); },
         LogLevel::Error, 1},
        {"resources xml",
         [] { return Serializer::DeserializeFromResourses<sertest::Profile>("none", Type::Xml); },
         LogLevel::Error, 1},
    };
    for (const Case& c : cases) {
        engine::Debug::Capture capture;
        const sertest::Profile got = c.read();
        EXPECT_EQ(got.level, 0) << c.what;
        // The two counts together prove that no line came at another level: the total equals the
        // expected number, and so does the number at the expected level.
        EXPECT_EQ(capture.Entries().size(), c.lines) << c.what;
        EXPECT_EQ(capture.Count(c.level), c.lines) << c.what;
    }
}

TEST_F(SerializerTest, FileOfAnotherTypeGivesANewObjectAndAnError) {
    for (Type type : {Type::Binary, Type::Xml}) {
        ASSERT_TRUE(Serializer::SerializeToPDP(SampleProfile(), "profile", type, ""));
        // Created after the write, so the single error counted below can only come from reading.
        // The file starts with the name of the type that was written, which is why the message can
        // name sertest::Profile although Other was asked for.
        engine::Debug::Capture capture;
        const auto other = Serializer::DeserializeFromPDP<sertest::Other>("profile", type, "", true);
        EXPECT_EQ(other.value, 0);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << static_cast<int>(type);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "sertest::Profile"));
    }
}

TEST_F(SerializerTest, CorruptBinaryFilesGiveANewObjectAndAnError) {
    ASSERT_TRUE(Serializer::SerializeToPDP(SampleProfile(), "good", Type::Binary, ""));
    const std::string good = ReadBytes(dir_ / "good");
    const std::string name = "sertest::Profile";
    const std::string header = U64(name.size()) + name;
    // Fixes the layout that the damaged cases rely on: an eight-byte length, then the type name.
    // Here that is 8 + 16 = 24 bytes, so the body starts at offset 24.
    ASSERT_EQ(good.substr(0, header.size()), header);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The body starts with the name's length prefix.
    std::string hugeName = good;
    // Overwrites the eight bytes at offset 24, the length of the name member. The type name before
    // it stays valid, so the reader gets as far as the member and must refuse its length.
    hugeName.replace(header.size(), 8, U64(0x7fffffffffffffffull));
    std::string badFlag = good;
    // Counted from the end: five scores of 4 bytes, their 8-byte count, then the flag. The whole
    // file has 88 bytes, so this is offset 88 - 8 - 20 - 1 = 59, right after the header (24), the
    // name (8 + 19), level (4) and speed (4).
    badFlag[good.size() - 8 - 5 * 4 - 1] = 7;  // The bool sits just before the scores
    const Case cases[] = {
        {"empty file", ""},
        {"huge type-name length", U64(~0ull) + "x"},
        {"huge member length", hugeName},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut in the last value", good.substr(0, good.size() - 1)},
        {"stray bytes", good + "zz"},
        {"flag byte out of range", badFlag},
        {"garbage", std::string(64, '\xab')},
    };
    for (const Case& c : cases) {
        WriteBytes(dir_ / "bad", c.bytes);
        engine::Debug::Capture capture;
        const auto got = Serializer::DeserializeFromPDP<sertest::Profile>("bad", Type::Binary, "", true);
        // In cases such as the cut last value or the stray bytes, name and level were readable
        // before the fault showed. Finding them at their defaults proves that the partly read
        // object is dropped, not returned.
        EXPECT_EQ(got.level, 0) << c.what;
        EXPECT_TRUE(got.name.empty()) << c.what;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << c.what;
    }
}

TEST_F(SerializerTest, CorruptXmlGivesANewObjectAndAnError) {
    // From the outside in: no text, an unclosed document, no XML at all, a member that is absent
    // (level), and a member whose text is not a number.
    const char* cases[] = {
        "", "<cereal><type>sertest::Profile</type>", "not xml at all <<<",
        "<cereal><type>sertest::Profile</type><object><name>x</name></object></cereal>",
        "<cereal><type>sertest::Profile</type><object><name>x</name><level>many</level></object></cereal>"};
    for (const char* text : cases) {
        WriteBytes(dir_ / "bad.xml", text);
        engine::Debug::Capture capture;
        const auto got = Serializer::DesirializeFromPath<sertest::Profile>(dir_.path(), "bad.xml", Type::Xml);
        EXPECT_EQ(got.level, 0) << text;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << text;
    }
}

TEST_F(SerializerTest, FileNamingAnUnregisteredTypeCreatesNothing) {
    sertest::FixedOwner owner("a", std::make_unique<sertest::Snapshot>(5));
    std::vector<Kestrune::SavedDataContainer> containers;
    containers.emplace_back(owner);
    const Kestrune::GlobalSave save(std::move(containers));

    for (Type type : {Type::Binary, Type::Xml}) {
        ASSERT_TRUE(Serializer::SerializeToPDP(save, "save", type, ""));
        std::string bytes = ReadBytes(dir_ / "save");
        const std::size_t at = bytes.find("sertest::Snapshot");
        ASSERT_NE(at, std::string::npos);
        // Both names have 17 characters, so the binary length prefix in front stays right and only
        // the name lookup can fail.
        bytes.replace(at, 17, "sertest::Snapshoz");  // Same length, a name nothing registered
        WriteBytes(dir_ / "save", bytes);

        // The counter is static and already includes the snapshot built above and those of earlier
        // tests, so only the difference across the read means anything.
        const int madeBefore = sertest::Snapshot::made;
        engine::Debug::Capture capture;
        const auto loaded = Serializer::DeserializeFromPDP<Kestrune::GlobalSave>("save", type, "", true);
        EXPECT_FALSE(loaded.SaveObjects().has_value()) << static_cast<int>(type);
        EXPECT_EQ(sertest::Snapshot::made, madeBefore) << "nothing may be created from the file";
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Snapshoz")) << static_cast<int>(type);
    }
}

TEST_F(SerializerTest, UnknownFormatFallsBackToBinaryWithAnError) {
    // Matches neither format. The write still succeeds, and reading the file back as Binary below
    // shows which format was used.
    const auto unknown = static_cast<Type>(7);
    engine::Debug::Capture capture;
    ASSERT_TRUE(Serializer::SerializeToPDP(SampleProfile(), "profile", unknown, ""));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    ExpectSame(Serializer::DeserializeFromPDP<sertest::Profile>("profile", Type::Binary, "", true),
               SampleProfile());
}

TEST_F(SerializerTest, FailedWriteReportsAndKeepsTheOldFile) {
    engine::Debug::Capture capture;
    EXPECT_FALSE(
        Serializer::SerializeToPath(SampleProfile(), dir_ / "missing-folder", "profile", Type::Binary));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);

    ASSERT_TRUE(Serializer::SerializeToPDP(SampleProfile(), "profile", Type::Binary, ""));
    // A directory now holds the name that the writer needs for its temporary file, so the write
    // fails before the finished file is touched. The old level, 42, must still be there and not
    // the 1 of the changed profile.
    std::filesystem::create_directory(dir_ / "profile.tmp/");  // Blocks the temporary file
    sertest::Profile changed = SampleProfile();
    changed.level = 1;
    EXPECT_FALSE(Serializer::SerializeToPDP(changed, "profile", Type::Binary, ""));
    EXPECT_EQ(Serializer::DeserializeFromPDP<sertest::Profile>("profile", Type::Binary, "", true).level, 42);
}

TEST_F(SerializerTest, ResourcesAreWrittenWithAnExtensionAndReadByName) {
    // Writing adds .bytes or .xml according to the format, while reading and the existence check
    // take the bare name. Deleting is different: it takes the file name with its extension.
    std::filesystem::create_directories(Serializer::resourcesPath());
    ASSERT_TRUE(Serializer::SerializeToResources(SampleProfile(), "levels", Type::Binary));
    ASSERT_TRUE(Serializer::SerializeToResources(SampleProfile(), "menu", Type::Xml));
    EXPECT_TRUE(std::filesystem::exists(Serializer::resourcesPath() + "/levels.bytes"));
    EXPECT_TRUE(std::filesystem::exists(Serializer::resourcesPath() + "/menu.xml"));
    EXPECT_TRUE(Serializer::FileExistsAtResources("levels"));
    ExpectSame(Serializer::DeserializeFromResourses<sertest::Profile>("levels", Type::Binary),
               SampleProfile());
    ExpectSame(Serializer::DeserializeFromResourses<sertest::Profile>("menu", Type::Xml), SampleProfile());

    Serializer::DeleteFileResourses("levels.bytes");
    EXPECT_FALSE(Serializer::FileExistsAtResources("levels"));
}

TEST_F(SerializerTest, FileHelpers) {
    WriteBytes(dir_ / "notes.txt", "line one\nline two");
    EXPECT_TRUE(Serializer::FileExistsAtPath(dir_.path(), "notes.txt"));
    EXPECT_TRUE(Serializer::FileExistsAtPath(dir_ / "notes.txt"));
    EXPECT_EQ(Serializer::LoadTextFileAtPath(dir_ / "notes.txt"), "line one\nline two");
    Serializer::DeleteFileAtPath(dir_.path(), "notes.txt");
    EXPECT_FALSE(Serializer::FileExistsAtPath(dir_ / "notes.txt"));

    engine::Debug::Capture capture;
    // A missing text file reads as an empty string, which an empty file would also give; only the
    // logged error tells them apart.
    EXPECT_EQ(Serializer::LoadTextFileAtPath(dir_ / "notes.txt"), "");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    Serializer::DeleteFileAtPDP("never-there");  // Not an error
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    Serializer::PrintHelp();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Serializer"));
}

TEST(SerializerCrypto, EncryptThenDecryptReturnsTheText) {
    // The third text has characters of two, three and four UTF-8 bytes. The four-byte one needs a
    // surrogate pair in UTF-16, the encoding used before encryption.
    for (const std::string& text :
         {std::string(""), std::string("hello"), std::string("caf\xc3\xa9 \xf0\x9f\x8e\xb2 \xe2\x82\xac"),
          std::string(100, 'x')}) {
        const std::string cipher = Serializer::Encrypt(text, "key one");
        EXPECT_FALSE(cipher.empty());
        // Decrypt returns an optional, so an empty text that decrypted well is distinct from a
        // failure, which holds no value.
        EXPECT_EQ(Serializer::Decrypt(cipher, "key one"), text);
    }
}

TEST(SerializerCrypto, KeepsItsFormat) {
    // UTF-16LE text, PBKDF2-HMAC-SHA1 (1000 rounds, built-in salt), AES-256-CBC; checked once against
    // OpenSSL by hand. A change to salt, encoding or derivation breaks it.
    const std::string kGolden = "QlfWZcwF/nd2kQT8rZw5gw==";
    EXPECT_EQ(Serializer::Encrypt("hello", "key one"), kGolden);
    EXPECT_EQ(Serializer::Decrypt(kGolden, "key one"), "hello");
}

TEST(SerializerCrypto, WrongKeyOrDamagedTextFails) {
    const std::string cipher = Serializer::Encrypt("a secret-looking text", "right");
    engine::Debug::Capture capture;
    EXPECT_FALSE(Serializer::Decrypt(cipher, "wrong").has_value());
    EXPECT_FALSE(Serializer::Decrypt("not base64!", "right").has_value());
    // The 21 characters make 42 bytes of UTF-16, padded to 48 and written as 64 Base64 characters.
    // Dropping four leaves valid Base64 for 45 bytes, which is not a whole number of 16-byte AES
    // blocks.
    EXPECT_FALSE(Serializer::Decrypt(cipher.substr(0, cipher.size() - 4), "right").has_value());
    EXPECT_GE(capture.Count(LogLevel::Error), 3u);
}

TEST(SerializerCrypto, SpacesInTheTextAreReadAsPlusSigns) {
    // A Base64 '+' that came back through a query string as a space still decrypts.
    for (int i = 0; i < 200; ++i) {
        const std::string text = "text " + std::to_string(i);
        std::string cipher = Serializer::Encrypt(text, "k");
        // A short text such as "text 0" gives only 24 Base64 characters, often without a '+'. The
        // loop moves on until one has it, checks that one and stops.
        if (cipher.find('+') == std::string::npos) continue;
        for (char& c : cipher)
            if (c == '+') c = ' ';
        EXPECT_EQ(Serializer::Decrypt(cipher, "k"), text);
        return;
    }
    FAIL() << "no sample text produced a '+'";
}

}  // namespace

namespace countbound {

// Records the largest single allocation, to show what a damaged count makes the reader reserve.
inline std::size_t largestAllocation = 0;
// Has no state of its own, so any two instances compare equal and memory from one may be freed by
// another. The sizes go to the global largestAllocation, whatever the entry type.
template <class T>
struct RecordingAllocator {
    using value_type = T;
    // Has to be spelled out, because declaring the converting constructor below removes the
    // implicit default one that the vector uses.
    RecordingAllocator() = default;
    template <class U>
    RecordingAllocator(const RecordingAllocator<U>&) {}
    T* allocate(std::size_t n) {
        largestAllocation = std::max(largestAllocation, n * sizeof(T));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
    bool operator==(const RecordingAllocator&) const { return true; }
};

// Reads a vector whose count is larger than its data can back, and checks both that the archive
// throws and that it did not reserve memory for the full count first. For 90 ints the claim is 360
// bytes against the 100 present, and the largest allocation allowed is 360 / 4 = 90 bytes.
template <class T>
void ExpectCountRefusedWithoutLargeAllocation(const char* what, std::uint64_t count) {
    // The count claims many entries, followed by 100 bytes.
    const std::string bytes = U64(count) + std::string(100, '\0');
    Kestrune::BinaryReadArchive archive({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    std::vector<T, RecordingAllocator<T>> entries;
    // Shared by all entry types, so the peak of an earlier call must not count against this one.
    largestAllocation = 0;
    EXPECT_THROW(archive(entries), cereal::Exception) << what;
    // Memory follows the entries read (at most a few from 100 bytes), not the count.
    EXPECT_LE(largestAllocation, count * sizeof(T) / 4) << what << ": the count was trusted before reading";
}

}  // namespace countbound

TEST(SerializerArchive, CountsAreBoundByTheBytesEachEntryTakes) {
    using namespace countbound;
    // Each count fits one byte per entry but not the entry type's size.
    ExpectCountRefusedWithoutLargeAllocation<std::int32_t>("ints", 90);
    // Each string needs at least its 8-byte length, so 100 zero bytes can hold no more than twelve
    // empty strings, far from the 90 claimed.
    ExpectCountRefusedWithoutLargeAllocation<std::string>("strings", 90);
    ExpectCountRefusedWithoutLargeAllocation<Kestrune::SavedDataContainer>("save containers", 90);
    ExpectCountRefusedWithoutLargeAllocation<std::vector<std::int32_t>>("nested vectors", 90);
}

TEST(SerializerArchive, VectorsOfEveryEntryKindRoundTrip) {
    std::ostringstream out;
    const std::vector<std::string> strings = {"a", "", "ccc"};
    const std::vector<std::int32_t> ints = {1, -2, 3};
    // std::vector<bool> packs its entries and gives no pointer to them, so it cannot be copied as
    // one block like the ints.
    const std::vector<bool> flags = {true, false, true};
    {
        // The inner scope ends the writer before the bytes are taken from the stream.
        Kestrune::BinaryWriteArchive writer(out);
        writer(strings, ints, flags);
    }
    const std::string bytes = out.str();
    Kestrune::BinaryReadArchive reader({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    // The targets start with old content, and the ints with more entries than will be read, to
    // show that reading replaces a vector instead of adding to it or leaving a tail.
    std::vector<std::string> gotStrings{"old"};
    std::vector<std::int32_t> gotInts{9, 9, 9, 9};
    std::vector<bool> gotFlags;
    reader(gotStrings, gotInts, gotFlags);
    EXPECT_EQ(gotStrings, strings);
    EXPECT_EQ(gotInts, ints);
    EXPECT_EQ(gotFlags, flags);
    // Nothing left over means that the reader took exactly as many bytes as the writer produced
    // for the three vectors.
    EXPECT_EQ(reader.remaining(), 0u);
}
