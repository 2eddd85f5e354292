/*
 * Exercises the list that holds a tween's callbacks, and the type-erased callback it stores. A
 * shared counter follows the captures as they are pushed, moved, cleared and destroyed, so a leak
 * or a double destruction shows up as a wrong count. The same steps run for captures of three
 * sizes, since small and large ones are stored differently.
 */
#include "tween/TweenCallbackList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using Kestrune::InlineCallback;
using Kestrune::TweenCallbackList;

namespace {

// Counts its live copies, so a test sees every capture destroyed exactly once.
struct Tracked {
    explicit Tracked(int* live_) : live(live_) { ++*live; }
    Tracked(const Tracked& other) : live(other.live) { ++*live; }
    // A move counts as a new live object too, because the moved-from one still runs its destructor
    // and takes its own count back.
    Tracked(Tracked&& other) noexcept : live(other.live) { ++*live; }
    ~Tracked() { --*live; }
    int* live;
};

// A callback that appends its tag and carries `Padding` bytes besides.
template <std::size_t Padding>
struct Appender {
    std::string* out;
    char tag;
    Tracked tracked;
    // Never read; it only sets the size of the callable.
    std::array<char, Padding> padding{};
    void operator()() const { *out += tag; }
};

template <std::size_t Padding>
void RunsInOrderAndFreesEachCaptureOnce() {
    std::string out;
    int live = 0;
    {
        TweenCallbackList list;
        // The temporaries are gone by the end of each push, so only the stored captures remain
        // counted.
        for (char tag : std::string("abc")) list.push_back(Appender<Padding>{&out, tag, Tracked(&live)});
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(live, 3) << "one live capture per callback, padding " << Padding;

        TweenCallbackList moved = std::move(list);
        EXPECT_EQ(live, 3) << "moving the list moves the captures, padding " << Padding;
        for (std::size_t i = 0; i < moved.size(); ++i) moved[i]();
        EXPECT_EQ(out, "abc") << "padding " << Padding;
        moved.clear();
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(live, 0) << "clear frees every capture, padding " << Padding;
        // Pushing after clear shows that the list can be reused, and leaves one capture for the
        // destructor to free at the end of the scope.
        moved.push_back(Appender<Padding>{&out, 'd', Tracked(&live)});
    }
    EXPECT_EQ(live, 0) << "the list frees what it holds, padding " << Padding;
}

TEST(TweenCallbackList, RunsInOrderAndFreesEachCaptureOnce) {
    // Captures well inside the room, filling it, and too large for it (kept on the heap).
    RunsInOrderAndFreesEachCaptureOnce<1>();
    // On a 64-bit platform the pointer, the padded tag and the tracker take 8 bytes each, so the
    // padding begins at byte 24 and the whole object fills the capacity.
    RunsInOrderAndFreesEachCaptureOnce<InlineCallback::kCapacity - 24>();
    RunsInOrderAndFreesEachCaptureOnce<200>();
}

TEST(TweenCallbackList, HoldsMoveOnlyCapturesAndSkipsEmptyCallbacks) {
    int seen = 0;
    TweenCallbackList list;
    // A unique_ptr capture cannot be copied, so this compiles only if storing and pushing a
    // callback need moves alone.
    list.push_back(InlineCallback([value = std::make_unique<int>(7), &seen] { seen += *value; }));
    list.push_back(InlineCallback());
    EXPECT_EQ(list.size(), 1u) << "an empty callback is not added";
    list[0]();
    EXPECT_EQ(seen, 7);

    InlineCallback a([&seen] { seen += 1; });
    InlineCallback b = std::move(a);
    EXPECT_FALSE(a) << "a moved-from callback is empty";
    b();
    EXPECT_EQ(seen, 8);
}

}  // namespace
