/*
 * Runs ParseOptions on short argument lists and checks both the values it returns and its error
 * text, which stays empty when the arguments are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Takes the list by value because it puts the program name in front, where argv[0] belongs; the
// tests then write just the arguments that matter.
Ringfall::Options Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "ringfall");
    return Ringfall::ParseOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(Options, OperatorTakesAnHttpOrHttpsAddress) {
    struct Case {
        std::vector<const char*> args;
        const char* url;
        bool error;
    };
    // An accepted address is kept as typed, trailing slash included. A different scheme, no scheme
    // or a missing value sets error and leaves operatorUrl empty.
    const Case cases[] = {
        {{"--operator", "http://127.0.0.1:8080"}, "http://127.0.0.1:8080", false},
        {{"--operator", "https://operator.example.com/api/"}, "https://operator.example.com/api/", false},
        {{"--operator", "ftp://127.0.0.1"}, "", true},
        {{"--operator", "127.0.0.1:8080"}, "", true},
        {{"--operator"}, "", true},
    };
    for (const Case& c : cases) {
        const Ringfall::Options options = Parse(c.args);
        EXPECT_EQ(options.operatorUrl, c.url) << (c.args.size() > 1 ? c.args[1] : "(no value)");
        EXPECT_EQ(!options.error.empty(), c.error) << options.error;
    }
}

TEST(Options, DebugBoardIsAFlag) {
    EXPECT_FALSE(Parse({}).debugBoard);
    const Ringfall::Options options = Parse({"--debug-board", "--frames", "3"});
    EXPECT_TRUE(options.debugBoard);
    EXPECT_TRUE(options.error.empty()) << options.error;
    EXPECT_NE(std::string(Ringfall::UsageText()).find("--debug-board"), std::string::npos);
}
