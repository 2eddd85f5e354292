/*
 * Drives Input directly, with no backend, and checks its pressed, held and released answers for
 * the pointer, mouse buttons and keys. BeginFrame opens a frame: it ends the edges and text of the
 * frame before but keeps what is held, and the setters called after it turn changes into new
 * edges. The state is static, so the fixture clears it on both sides of each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressHoldReleaseEdges) {
    Input::BeginFrame();
    Input::SetPointer({10, 20}, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));

    Input::BeginFrame();
    Input::SetPointer({12, 20}, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "held, not pressed again";
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::BeginFrame();
    Input::SetPointer({12, 22}, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);

    // No setter follows here, so BeginFrame alone has to end the release edge.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, PressAndReleaseInOneFrameKeepBothEdges) {
    Input::BeginFrame();
    // Both changes fall between two BeginFrame calls, like a tap shorter than a frame. The edges
    // must be kept apart from the held state, or the tap would be lost.
    Input::SetPointer({1, 1}, true);
    Input::SetPointer({1, 1}, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysTextAndBadIndices) {
    Input::BeginFrame();
    Input::SetKey(KeyCode::Escape, true);
    Input::AppendText("h");
    Input::AppendText("é");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::textThisFrame(), "hé");
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::textThisFrame().empty());

    // An index with no button behind it must answer false, not reach outside the button state.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    Input::SetMouseButton(9, true);  // ignored, no crash
    Input::SetMouseButton(1, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0) << "only the primary button is a finger";
}

}  // namespace
