/*
 * Pins down the string hash and the key scheme of the preference store. A name is hashed together
 * with the salt, the number is written in decimal and the salt is appended. The salt lies in the
 * same PlayerPrefs store, under the hash of the package name, and is made on first use. UnloadSalt
 * forgets the copy in memory, which lets a test act out a new start; putting in a new store as
 * well acts out a new installation.
 */
#include <gtest/gtest.h>

#include <string>

#include "RewardTestFixture.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "reward/base/PrefsStore.h"

using Reward::PrefsStore;

namespace {

class PrefsStoreTest : public RewardTest {};

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

TEST(PrefsStoreHash, KnownVectors) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // 5381 + 5381 * 1566083941 for the empty text; one unit feeds lane 1 only.
    const std::int32_t one = static_cast<std::int32_t>(((5381u * 33u) ^ 'a') + 5381u * 1566083941u);
    // Two units feed one lane each: 5381 * 33 is 177573, which becomes 177604 with 'a' and 177607
    // with 'b'. The sums are unsigned because they wrap past 32 bits, which signed arithmetic may
    // not do.
    const std::int32_t two =
        static_cast<std::int32_t>(((5381u * 33u) ^ 'a') + ((5381u * 33u) ^ 'b') * 1566083941u);
    const Case cases[] = {{"", 371857150}, {"a", one}, {"ab", two}};
    for (const Case& c : cases) EXPECT_EQ(PrefsStore::StringHash(c.text), c.expected) << '"' << c.text << '"';
    // Past the basic plane a character is two UTF-16 units, so it differs from its own first unit alone.
    EXPECT_NE(PrefsStore::StringHash("\xF0\x9F\x98\x80"), PrefsStore::StringHash("\xED\xA0\xBD"));
    // The length of 5 keeps the zero and "cd" in the string; built from the bare literal, it would
    // end before the hash could meet them.
    EXPECT_EQ(PrefsStore::StringHash(std::string("ab\0cd", 5)), two) << "a zero unit ends the text";
}

TEST_F(PrefsStoreTest, SaltIsMadeOnceAndKeptUnderTheHashedPackageName) {
    const std::string saltKey = std::to_string(PrefsStore::StringHash(engine::Application::identifier()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(saltKey));
    PrefsStore::LoadOrCreateSalt();
    const std::string salt = PrefsStore::Salt();
    ASSERT_EQ(salt.size(), PrefsStore::kSaltPrefix.size() + 9);
    EXPECT_EQ(salt.rfind(PrefsStore::kSaltPrefix, 0), 0u);
    // The nine characters after the prefix run from 'A' to 't', which takes in the six signs
    // between 'Z' and 'a' as well as letters.
    for (std::size_t i = PrefsStore::kSaltPrefix.size(); i < salt.size(); ++i) {
        EXPECT_GE(salt[i], 65) << salt;
        EXPECT_LE(salt[i], 116) << salt;
    }
    // The salt is stored under a plain hashed key, since a salted key cannot be formed before the
    // salt is known.
    EXPECT_EQ(engine::PlayerPrefs::GetString(saltKey), salt);
    PrefsStore::SetInt("coins", 12);

    // A second start reads the same salt and finds the value.
    PrefsStore::UnloadSalt();
    PrefsStore::LoadOrCreateSalt();
    EXPECT_EQ(PrefsStore::Salt(), salt);
    EXPECT_EQ(PrefsStore::GetInt("coins", 0), 12);
}

TEST_F(PrefsStoreTest, StoredKeysAreHashedAndEndWithTheSalt) {
    PrefsStore::SetString("name", "value");
    const std::string salt = PrefsStore::Salt();
    const std::string stored = PrefsStore::StoredKey("name");
    // The salt counts twice: inside the hashed text and again in the clear at the end.
    EXPECT_EQ(stored, std::to_string(PrefsStore::StringHash("name" + salt)) + salt);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(stored));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("name"));

    // Another installation: another salt, another stored key for the same name.
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    // The old salt is still in memory, so it must be dropped too; otherwise the new store would
    // get keys made with the old one.
    PrefsStore::UnloadSalt();
    const std::string otherStored = PrefsStore::StoredKey("name");
    EXPECT_NE(otherStored, stored);
    EXPECT_TRUE(EndsWith(otherStored, PrefsStore::Salt()));
}

TEST_F(PrefsStoreTest, FirstUseLoadsTheSaltSoEarlyWritesAreFoundLater) {
    // No explicit LoadOrCreateSalt: the write must still go under the real salted key.
    PrefsStore::SetInt("early", 5);
    PrefsStore::UnloadSalt();
    PrefsStore::LoadOrCreateSalt();
    // Had the write gone under a key without the real salt, this read would miss it and return the
    // default 0.
    EXPECT_EQ(PrefsStore::GetInt("early", 0), 5);
}

TEST_F(PrefsStoreTest, TypedValuesDefaultsAndDeletion) {
    PrefsStore::SetInt("i", 3);
    PrefsStore::SetFloat("f", 1.5f);
    PrefsStore::SetString("s", "text");
    EXPECT_EQ(PrefsStore::GetInt("i", 0), 3);
    // 1.5 has an exact binary form, so comparing for equality holds.
    EXPECT_EQ(PrefsStore::GetFloat("f", 0), 1.5f);
    EXPECT_EQ(PrefsStore::GetString("s", "x"), "text");
    EXPECT_EQ(PrefsStore::GetInt("absent", 9), 9);
    // Without a default of the caller's own, an absent number reads as 0.
    EXPECT_EQ(PrefsStore::GetInt("absent"), 0);
    EXPECT_EQ(PrefsStore::GetStringOrEmpty("absent"), "");
    EXPECT_TRUE(PrefsStore::HasKey("i"));
    PrefsStore::DeleteKey("i");
    EXPECT_FALSE(PrefsStore::HasKey("i"));
}

TEST_F(PrefsStoreTest, ClearingTheStoreLosesEveryValue) {
    PrefsStore::SetInt("kept", 4);
    // Copied before the store is cleared. DeleteAll takes the stored salt along with the values,
    // and the later call to Salt makes another.
    const std::string salt = PrefsStore::Salt();
    PrefsStore::DeleteAll();
    EXPECT_EQ(PrefsStore::GetInt("kept", -1), -1);
    EXPECT_NE(PrefsStore::Salt(), salt);
}
