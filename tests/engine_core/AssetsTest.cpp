/*
 * Checks how asset JSON is read and, above all, how it is refused: broken text, nesting too deep,
 * files too large, and values that do not fit a field's type or range. Tests that need a file
 * write it to a temporary folder which RINGFALL_ASSETS points at; the others pass text or a parsed
 * object straight in. ErrorOf turns a thrown AssetError into a value, so that its file, field path
 * and message can be compared.
 */
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

using engine::AssetError;
using engine::Assets;
using nlohmann::json;

namespace {

// The assets folder comes from the environment in tests; point it at a temporary one.
class AssetsFolder {
public:
    AssetsFolder() {
        // Kept as a string of its own, because the pointer from getenv may not survive the setenv
        // below. An unset variable leaves old_ empty, which the destructor tells apart from one
        // set to empty text.
        if (const char* old = std::getenv("RINGFALL_ASSETS")) old_ = old;
        setenv("RINGFALL_ASSETS", dir_.path().c_str(), 1);
    }
    // Restoring in the destructor also covers a test that an ASSERT ends early.
    ~AssetsFolder() {
        if (old_)
            setenv("RINGFALL_ASSETS", old_->c_str(), 1);
        else
            unsetenv("RINGFALL_ASSETS");
    }
    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the next read. Earlier content is replaced.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string PathOf(const std::string& name) const { return dir_ / name; }

private:
    test::TempDir dir_;
    std::optional<std::string> old_;
};

// Runs read and returns the AssetError it throws; fails the test when it throws nothing.
template <class Read>
std::optional<AssetError> ErrorOf(Read read) {
    // Only AssetError is caught; an exception of another type passes through and fails the test
    // that made the call.
    try {
        read();
    } catch (const AssetError& error) {
        return error;
    }
    // An empty result means read threw nothing. Callers decide what that means: most assert a
    // value, while the number table takes it as "fits".
    return std::nullopt;
}

}  // namespace

TEST(Assets, EveryJsonErrorNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The field is the path to the value at which reading stopped, with keys joined by dots and
    // list indices from 0. In the third case 1 and 2 are already read when the stray brace comes,
    // which gives levels[2]. Numbers such as 1e400 are past the range of a double and must be
    // errors, not infinity.
    const Case cases[] = {
        {R"({"comboActiveTime": 1e400})", "comboActiveTime"},
        {R"({"a": {"b": [true, -1e999]}})", "a.b[1]"},
        {R"({"levels": [1, 2, }})", "levels[2]"},
        {R"({"name": "open string)", "name"},
        {R"([{"x": 1}, {"y": nul}])", "[1].y"},
        {"", ""},
    };
    AssetsFolder folder;
    for (const Case& c : cases) {
        folder.Write("project_data.json", c.text);
        const auto error = ErrorOf([] { Assets::ReadJson("project_data.json"); });
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->file(), "project_data.json") << c.text;
        EXPECT_EQ(error->field(), c.field) << c.text;
        EXPECT_NE(std::string(error->what()).find("project_data.json"), std::string::npos) << error->what();
    }
}

TEST(Assets, NestingPastTheLimitIsRefusedBeforeItIsBuilt) {
    // Depth 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself must pass and one more must fail, which pins the boundary from both sides.
    // The million levels below would exhaust the stack of a parser that recursed without a limit.
    EXPECT_NO_THROW(Assets::ParseJson(nested(Assets::kMaxAssetDepth), "deep.json"));

    for (int depth : {Assets::kMaxAssetDepth + 1, 1000000}) {
        // Unclosed as well as closed: the parse must stop at the first level too many either way.
        for (const std::string& text : {nested(depth), std::string(depth, '[')}) {
            const auto error = ErrorOf([&] { Assets::ParseJson(text, "deep.json"); });
            ASSERT_TRUE(error.has_value()) << "depth " << depth;
            EXPECT_NE(std::string(error->what()).find("deeper than"), std::string::npos) << error->what();
        }
    }
    const auto error =
        ErrorOf([] { Assets::ParseJson(R"({"levels": [[[[)" + std::string(100, '['), "d.json"); });
    ASSERT_TRUE(error.has_value());
    // The 13 characters compared are exactly "levels[0][0][". How far the path goes on depends on
    // kMaxAssetDepth, so the rest is left out.
    EXPECT_EQ(error->field().substr(0, 13), "levels[0][0][")
        << "the error names where the nesting went too deep";
}

TEST(Assets, FilesOverTheSizeLimitAreRefusedUnread) {
    AssetsFolder folder;
    {
        // Sparse, so the test writes almost nothing.
        std::ofstream file(folder.PathOf("levels.json"), std::ios::binary);
        // The block around the stream closes it before the file is resized; the bracket is then on
        // disk and stays the first byte.
        file << '[';
    }
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(folder.PathOf("levels.json"), Assets::kMaxAssetBytes + 1);
    const auto started = std::chrono::steady_clock::now();
    const auto error = ErrorOf([] { Assets::ReadJson("levels.json"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file(), "levels.json");
    EXPECT_NE(std::string(error->what()).find("more than"), std::string::npos) << error->what();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    std::filesystem::resize_file(folder.PathOf("levels.json"), 1);
    // The same name with a small content reads normally, so a refusal must not be remembered.
    folder.Write("levels.json", "[1, 2]");
    EXPECT_EQ(Assets::ReadJson("levels.json"), json::array({1, 2}));
}

TEST(Assets, NumbersThatDoNotFitTheirFieldAreErrors) {
    struct Case {
        const char* value;
        // Which read is made: "int", "float", "double", "bool", "floats", "uint8".
        const char* type;
        bool fits;
    };
    // Integers are tried on both sides of each bound. A plain cast to a 32-bit int would turn
    // 4294967296 into 0 and 18446744073709551615 into -1, and 1.5 into 1, so each must be refused
    // before any conversion. The largest float is about 3.4028e38: 3.4e38 fits and 1e39 does not.
    const Case cases[] = {
        {"-2147483648", "int", true},
        {"2147483647", "int", true},
        {"-2147483649", "int", false},
        {"2147483648", "int", false},
        {"4294967296", "int", false},
        {"18446744073709551615", "int", false},
        {"1e300", "int", false},
        {"1.5", "int", false},
        {"true", "int", false},
        {"\"7\"", "int", false},
        {"255", "uint8", true},
        {"256", "uint8", false},
        {"-1", "uint8", false},
        {"3.4e38", "float", true},
        {"1e308", "float", false},
        {"-1e39", "float", false},
        {"7", "float", true},
        {"1e308", "double", true},
        {"false", "float", false},
        {"1", "bool", false},
        {"true", "bool", true},
        {"[0.5, 1]", "floats", true},
        {"[0.5, 1e39]", "floats", false},
        {"[0.5, null]", "floats", false},
    };
    for (const Case& c : cases) {
        // Builds an object such as {"field": 256} with the library's own parser, so that an error
        // further down can only come from Field.
        const json object = json::parse(std::string(R"({"field": )") + c.value + "}");
        const std::string type = c.type;
        // A new type name in the table needs its own line here: a name that matches none reads
        // nothing and so counts as fitting.
        const auto error = ErrorOf([&] {
            if (type == "int") Assets::Field<int>(object, "field", "tuning.json", "top");
            if (type == "uint8") Assets::Field<std::uint8_t>(object, "field", "tuning.json", "top");
            if (type == "float") Assets::Field<float>(object, "field", "tuning.json", "top");
            if (type == "double") Assets::Field<double>(object, "field", "tuning.json", "top");
            if (type == "bool") Assets::Field<bool>(object, "field", "tuning.json", "top");
            if (type == "floats") Assets::Field<std::vector<float>>(object, "field", "tuning.json", "top");
        });
        EXPECT_EQ(!error.has_value(), c.fits) << c.value << " as " << c.type;
        if (error) {
            EXPECT_EQ(error->file(), "tuning.json");
            // Compares just the nine characters of "top.field", so a path that goes on into a list
            // element matches too.
            EXPECT_EQ(error->field().substr(0, 9), "top.field") << c.value << " as " << c.type;
        }
    }
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(Assets::Field<int>(json{{"n", -2147483648LL}}, "n", "f"), -2147483647 - 1);
    EXPECT_EQ(Assets::Field<std::vector<float>>(json{{"v", {0.5, 1}}}, "v", "f"),
              (std::vector<float>{0.5f, 1.f}));
}

TEST(Assets, RangedFieldsReportTheirBounds) {
    // 2000000000 is below the int maximum of 2147483647, so only the range of 0 to 1000 can refuse
    // it.
    const json object = {{"count", 2000000000}, {"small", 5}};
    const auto error =
        ErrorOf([&] { Assets::FieldOrIn<int>(object, "count", 300, 0, 1000, "settings.json", "m"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field(), "m.count");
    EXPECT_NE(std::string(error->what()).find("between 0 and 1000"), std::string::npos) << error->what();
    // The 300 stands in for an absent field only. A present value in range wins over it, and one
    // out of range is an error, as above, not replaced by 300.
    EXPECT_EQ(Assets::FieldOrIn<int>(object, "small", 300, 0, 1000, "settings.json"), 5);
    EXPECT_EQ(Assets::FieldOrIn<int>(object, "absent", 300, 0, 1000, "settings.json"), 300);
}
