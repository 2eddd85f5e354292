/*
 * Checks what an Event does when a handler changes it in the middle of a call, by adding,
 * removing, clearing, calling again or destroying it. The rule under test is that a call runs over
 * the handlers it began with, and that a change shows from the next call on, a nested one
 * included. Handlers append letters to a log, so order and repeats can be read as one string.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Three handlers a, b, c; during its own call one of them changes the event, and the test reads which
// handlers run in that call and in the next.
struct Change {
    const char* name;
    char during;  // The handler that makes the change
    // A plain function pointer, so the lambdas in the table can capture nothing and get the event,
    // log and tokens as arguments.
    void (*change)(engine::Event<>& event, std::string& log, int tokens[3]);
    const char* firstCall;
    const char* secondCall;
};

TEST(Event, HandlersChangedDuringACallKeepThatCallAsItBegan) {
    const Change cases[] = {
        {"removes a later handler", 'a', [](auto& e, auto&, int t[3]) { e.Remove(t[1]); }, "abc", "ac"},
        {"removes itself", 'b', [](auto& e, auto&, int t[3]) { e.Remove(t[1]); }, "abc", "ac"},
        {"adds one", 'a', [](auto& e, auto& log, int*) { e.Add([&log] { log += 'd'; }); }, "abc", "abcd"},
        {"clears all", 'a', [](auto& e, auto&, int*) { e.Clear(); }, "abc", ""},
        {"removes an earlier one and calls again",
         'c',
         [](auto& e, auto& log, int t[3]) {
             // With a, b and c run, the log is "abc". Handler a is then removed, and the nested
             // call adds "bc" between the brackets, giving "abc(bc)".
             e.Remove(t[0]);
             log += '(';
             e.Invoke();  // The nested call sees the removal
             log += ')';
         },
         "abc(bc)", "bc"},
    };
    for (const Change& c : cases) {
        engine::Event<> event;
        std::string log;
        int tokens[3];
        bool changed = false;
        for (int i = 0; i < 3; ++i) {
            const char name = static_cast<char>('a' + i);
            // The name is captured by value because it ends with each turn of the loop; the rest
            // outlives both calls.
            tokens[i] = event.Add([&, name] {
                log += name;
                if (name == c.during && !changed) {
                    // Set before the change is made: the last case calls the event again from
                    // inside it, and c would otherwise repeat the change without end.
                    changed = true;
                    c.change(event, log, tokens);
                }
            });
        }
        event.Invoke();
        EXPECT_EQ(log, c.firstCall) << c.name;
        log.clear();
        event.Invoke();
        EXPECT_EQ(log, c.secondCall) << c.name;
        // Each handler logs one letter, so the length of the second log is the number of handlers
        // left: 4 for "abcd", 0 after a clear.
        EXPECT_EQ(event.Count(), std::string(c.secondCall).size()) << c.name;
    }
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<engine::Event<int>>();
    std::string log;
    event->Add([&](int) {
        log += 'a';
        // Destroys the event while its Invoke is still running, so the call must keep its handlers
        // alive without the event, this one included.
        event.reset();
    });
    event->Add([&](int value) { log += std::to_string(value); });
    event->Invoke(7);
    EXPECT_EQ(log, "a7") << "the call goes on over the handlers it began with";
    EXPECT_EQ(event, nullptr);
}

TEST(Event, ACopyHasTheHandlersAndTheirTokens) {
    engine::Event<> original;
    int calls = 0;
    const int token = original.Add([&calls] { ++calls; });
    engine::Event<> copy = original;
    // The copied token works on the copy and leaves the original alone, so of the two calls below
    // only the original's counts.
    copy.Remove(token);
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(copy.Empty());
    // Going on from the original's count means a new token in the copy cannot equal one it took
    // over.
    EXPECT_EQ(copy.Add([] {}), token + 1) << "tokens go on from the original's";
}

}  // namespace
