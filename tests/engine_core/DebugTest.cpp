/*
 * Checks the handlers that Debug calls for log lines: what they receive, that a line logged inside
 * a handler is not handed round again, and that logging and handler changes may overlap between
 * threads. Handlers belong to the whole process and capture locals by reference, so each test
 * takes its own out by token before it returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

using engine::Debug;
using engine::LogLevel;

namespace {

// Holds copies, as the strings passed to a handler are references that need not outlive the call.
struct Seen {
    std::string message;
    std::string stack;
    LogLevel level;
};

}  // namespace

TEST(Debug, RaisesEveryLineWithItsLevelAndStack) {
    std::vector<Seen> seen;
    const int token =
        Debug::AddMessageHandler([&](const std::string& message, const std::string& stack, LogLevel level) {
            seen.push_back({message, stack, level});
        });
    // The arguments are joined into one message, here "info 1".
    Debug::Log("info ", 1);
    Debug::LogWarning("warn");
    Debug::LogError("bad");
    Debug::LogException("thrown", "at Frame()");
    Debug::RemoveMessageHandler(token);
    Debug::LogError("after removal");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, "info 1");
    EXPECT_EQ(seen[1].level, LogLevel::Warning);
    EXPECT_EQ(seen[2].level, LogLevel::Error);
    EXPECT_EQ(seen[3].level, LogLevel::Exception);
    EXPECT_EQ(seen[3].stack, "at Frame()");
}

TEST(Debug, ALineLoggedByAHandlerRaisesNoEvent) {
    int calls = 0;
    const int token = Debug::AddMessageHandler([&](const std::string&, const std::string&, LogLevel) {
        ++calls;
        // If this line reached the handler again, the handler would call itself without end.
        Debug::LogError("from the handler");
    });
    Debug::Capture capture;
    Debug::LogError("outer");
    Debug::RemoveMessageHandler(token);
    EXPECT_EQ(calls, 1) << "no re-entry";
    EXPECT_TRUE(capture.Contains("from the handler")) << "the inner line is still logged";
}

TEST(Debug, HandlersAreSafeAcrossThreads) {
    // Atomic because the four workers run the handler at the same time.
    std::atomic<int> calls{0};
    const int token = Debug::AddMessageHandler(
        [&](const std::string&, const std::string&, LogLevel) { calls.fetch_add(1); });
    // Raises the console level so the warnings do not fill the output; the handler must still get
    // all of them.
    Debug::SetConsoleLevel(LogLevel::Exception);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Debug::LogWarning("worker line");
        });
    }
    // Handlers come and go while the workers log.
    for (int i = 0; i < 50; ++i) Debug::RemoveMessageHandler(Debug::AddMessageHandler(nullptr));
    // Joining first makes the total final: 4 threads with 100 lines each give 400. Removing the
    // handler earlier could lose lines.
    for (auto& thread : threads) thread.join();
    Debug::SetConsoleLevel(LogLevel::Info);
    Debug::RemoveMessageHandler(token);
    EXPECT_EQ(calls.load(), 400);
}
