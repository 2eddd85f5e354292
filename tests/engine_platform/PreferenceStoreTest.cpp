/*
 * Runs one set of behaviour tests against an in-memory and a SQLite-backed preference store, both
 * reached through the same interface. Each test writes through store_ and puts its reads in a
 * lambda, which CheckNowAndAfterReopen calls twice: once right after the writes, and once after
 * the frame has ended and a persistent store has been replaced by a new object on the same file.
 * The lambdas must therefore look up store_ at call time and leave the stored data unchanged.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "support/TempDir.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::IPreferenceStore;

using test::TempDir;

struct StoreKind {
    // Also becomes the last part of the test name, so it must be unique among the kinds and use
    // only letters and digits.
    const char* name;
    bool persistent;
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

// The same behaviour is required of every store; the file store is also checked after reopening.
class PreferenceStore : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // With an empty path the database would land in the working directory, so a fatal failure
        // here keeps the test body from running.
        ASSERT_FALSE(dir_.Path().empty()) << "mkdtemp failed";
        Open();
    }

    // Uses the same path on each call, which is what lets a second call find the data written
    // through the first store.
    void Open() {
        if (!GetParam().persistent) {
            store_ = std::make_unique<engine::MemoryPreferenceStore>();
            return;
        }
        auto file = std::make_unique<engine::SqlitePreferenceStore>(dir_.Path() / "prefs.db");
        // A failed assertion returns from Open before the move, so store_ is never given a store
        // that did not open.
        ASSERT_TRUE(file->IsOpen()) << file->Error();
        store_ = std::move(file);
    }

    // Runs the checks in the session that wrote the values, then again on a freshly opened store.
    void CheckNowAndAfterReopen(const std::function<void(const char* when)>& check) {
        check("in session");
        store_->EndFrame();
        if (GetParam().persistent) {
            // The old store has to be destroyed before Open builds the next one. Otherwise both
            // would hold the file for a moment, and whatever the old one writes on closing could
            // come too late for the new one.
            store_.reset();
            Open();
        }
        // For the memory store this is still the same object, so the second pass only shows that
        // EndFrame leaves the values alone.
        check("after reopen");
    }

    // Declared before store_ and so destroyed after it: the store closes its file while the
    // directory object still exists.
    TempDir dir_;
    std::unique_ptr<IPreferenceStore> store_;
};

// The values sit at the edges of each type. The defaults passed to the reads (1, 1.f and "?")
// match none of them, so a lost key cannot pass for a stored one.
TEST_P(PreferenceStore, ReturnsEachTypeAsWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* key;
        int value;
    } ints[] = {{"zero", 0},
                {"negative", -17},
                {"max", std::numeric_limits<int>::max()},
                {"min", std::numeric_limits<int>::min()}};
    const struct {
        const char* key;
        float value;
    } floats[] = {{"pi", 3.14159274f},
                  {"tiny", std::numeric_limits<float>::denorm_min()},
                  {"huge", std::numeric_limits<float>::max()},
                  {"inf", inf},
                  {"-inf", -inf},
                  {"-0", -0.f}};
    // The "nul" entry needs its explicit length of 3; built from a plain literal the string would
    // end at "a" and test nothing.
    const struct {
        const char* key;
        std::string value;
    } strings[] = {{"empty", ""},
                   {"word", "ringfall"},
                   {"utf8", "Ünïcødé ✓"},
                   {"nul", std::string("a\0b", 3)},
                   {"long", std::string(100000, 'x')}};

    for (const auto& c : ints) store_->SetInt(c.key, c.value);
    for (const auto& c : floats) store_->SetFloat(c.key, c.value);
    for (const auto& c : strings) store_->SetString(c.key, c.value);
    // Kept out of the table because NaN compares unequal to itself, so the equality check there
    // would fail even on a correct read.
    store_->SetFloat("nan", nan);

    CheckNowAndAfterReopen([&](const char* when) {
        for (const auto& c : ints) EXPECT_EQ(store_->GetInt(c.key, 1), c.value) << c.key << ", " << when;
        for (const auto& c : floats) {
            const float read = store_->GetFloat(c.key, 1.f);
            EXPECT_EQ(read, c.value) << c.key << ", " << when;
            // -0.f == 0.f is true, so only the sign bit shows whether "-0" kept its sign.
            EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.key << ", " << when;
        }
        for (const auto& c : strings)
            EXPECT_EQ(store_->GetString(c.key, "?"), c.value) << c.key << ", " << when;
        EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 1.f))) << when;
    });
}

// No value is converted on reading: the integer 5 does not come back as 5.0, and the string "7" is
// not parsed as a number. Each default differs from what such a conversion would give.
TEST_P(PreferenceStore, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    store_->SetInt("int", 5);
    store_->SetFloat("float", 2.5f);
    store_->SetString("string", "7");

    CheckNowAndAfterReopen([&](const char* when) {
        EXPECT_EQ(store_->GetFloat("int", -1.f), -1.f) << when;
        EXPECT_EQ(store_->GetString("int", "d"), "d") << when;
        EXPECT_EQ(store_->GetInt("float", -1), -1) << when;
        EXPECT_EQ(store_->GetString("float", "d"), "d") << when;
        EXPECT_EQ(store_->GetInt("string", -1), -1) << when;
        EXPECT_EQ(store_->GetFloat("string", -1.f), -1.f) << when;
        EXPECT_EQ(store_->GetInt("missing", 42), 42) << when;
        EXPECT_EQ(store_->GetFloat("missing", 4.5f), 4.5f) << when;
        EXPECT_EQ(store_->GetString("missing", "fallback"), "fallback") << when;
    });
}

// A key has one value of one type. After "volume" goes from the integer 1 to the float 0.5, an
// integer read must give the default -1, not the earlier 1.
TEST_P(PreferenceStore, OverwritingAKeyReplacesValueAndType) {
    store_->SetInt("level", 3);
    store_->SetInt("level", 4);
    store_->SetInt("volume", 1);
    store_->SetFloat("volume", 0.5f);

    CheckNowAndAfterReopen([&](const char* when) {
        EXPECT_EQ(store_->GetInt("level", 0), 4) << when;
        EXPECT_EQ(store_->GetFloat("volume", 0.f), 0.5f) << when;
        EXPECT_EQ(store_->GetInt("volume", -1), -1) << "the old type must be gone, " << when;
    });
}

TEST_P(PreferenceStore, DeleteKeyRemovesOnlyThatKey) {
    store_->SetInt("a", 1);
    store_->SetString("b", "two");
    store_->DeleteKey("a");
    store_->DeleteKey("never-written");

    CheckNowAndAfterReopen([&](const char* when) {
        EXPECT_FALSE(store_->HasKey("a")) << when;
        EXPECT_EQ(store_->GetInt("a", -1), -1) << when;
        EXPECT_TRUE(store_->HasKey("b")) << when;
        EXPECT_EQ(store_->GetString("b", ""), "two") << when;
    });
}

TEST_P(PreferenceStore, DeleteAllRemovesEverythingAndTheStoreStaysUsable) {
    store_->SetInt("a", 1);
    store_->SetFloat("b", 2.f);
    // Ends the frame so that DeleteAll meets values from an earlier frame, while "after" is
    // written in the same frame as the deletion and must outlive it.
    store_->EndFrame();
    store_->DeleteAll();
    store_->SetString("after", "yes");

    CheckNowAndAfterReopen([&](const char* when) {
        EXPECT_FALSE(store_->HasKey("a")) << when;
        EXPECT_FALSE(store_->HasKey("b")) << when;
        EXPECT_EQ(store_->GetString("after", ""), "yes") << when;
    });
}

TEST_P(PreferenceStore, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    const char* texts[] = {
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs; --",
        "\"double\" and 'single' quotes",
        "%_ wildcards *",
        "?1 :name @p $x",
        "back\\slash",
        "",
    };
    for (const char* text : texts) {
        // Each text is used both as a value and, on the next line, as a key. The prefix keeps the
        // two entries apart.
        store_->SetString(std::string("key ") + text, text);
        store_->SetString(text, std::string("value for ") + text);
    }
    store_->SetInt("%", 9);

    CheckNowAndAfterReopen([&](const char* when) {
        for (const char* text : texts) {
            EXPECT_EQ(store_->GetString(std::string("key ") + text, "?"), text) << when;
            EXPECT_EQ(store_->GetString(text, "?"), std::string("value for ") + text)
                << "key: " << text << ", " << when;
        }
        EXPECT_EQ(store_->GetInt("%", 0), 9) << when;
        // As an SQL LIKE pattern "%%" would match any key, so finding nothing shows that keys are
        // compared exactly.
        EXPECT_FALSE(store_->HasKey("%%")) << "keys must not match as patterns, " << when;
        EXPECT_FALSE(store_->HasKey("KEY ")) << "keys are case sensitive, " << when;
    });
}

// The generator gives readable names such as
// Stores/PreferenceStore.DeleteKeyRemovesOnlyThatKey/Sqlite. The flag decides both which class
// Open creates and whether the store is reopened.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStore,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
