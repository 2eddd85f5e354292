/*
 * Drives the transform and rectangle tweens frame by frame and compares the scene objects with
 * positions, angles and sizes worked out by hand. Each test makes its targets, starts cases
 * through the extension functions and then steps the engine, mostly by 0.125 s, so a 0.25 s tween
 * takes two frames. Intermediate values are compared with a tolerance, while end values are mostly
 * compared exactly, because a finished case has to land on its end value whatever its easing did.
 * Several tests cover cases that must stop without completing, or inputs that could produce NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "tests/tween/TweenFixture.h"
#include "tween/TweenExtensions.h"

using namespace Kestrune;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using tween_test::kStep;
using tween_test::TweenFixture;
using Ext = TweenExtensions;

namespace {

class TransformTweenTest : public TweenFixture {
protected:
    // Returns a reference into an object the engine owns, so it must not be used once that object
    // is destroyed.
    Transform& Make(const char* name = "Target") { return GameObject::Create(name).transform(); }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(TransformTweenTest, AxisCasesRunSideBySideAndAFullMoveOverridesThem) {
    Transform& t = Make();
    Ext::DOMoveX(t, 4.0f, 0.5f);
    Ext::DOMoveY(t, 8.0f, 0.5f);
    Frames(2);
    ExpectNear(t.position(), Vector3(2, 4, 0), 1e-5f, "halfway on both axes");
    Ext::DOMove(t, Vector3(0, 0, 0), 10.0f)->SetEasing(Ease::Type::Linear);
    Frames(1);
    // The full move runs after the axis cases in the same pass and writes from its own start.
    ExpectNear(t.position(), Vector3(2 - 2 * 0.0125f, 4 - 4 * 0.0125f, 0), 1e-4f, "full move wins");
}

TEST_F(TransformTweenTest, EachPropertyCaseEndsOnItsExactEndValue) {
    Transform& t = Make();
    t.SetLocalScale(Vector3(2, 2, 2));
    // Elastic and back easing run past the end on the way, so the exact comparison below depends
    // on the final write of the end value rather than on the last eased one.
    Ext::DOLocalMove(t, Vector3(1, 2, 3), 0.25f)->SetEasing(Ease::Type::ElasticOut);
    Ext::DOScale(t, 0.5f, 0.25f)->SetEasing(Ease::Type::BackOut);
    // Lasts one frame longer than the uniform scale and writes z alone. The result therefore keeps
    // 0.5 on x and y from the other case and 3 on z.
    Ext::DOScaleZ(t, 3.0f, 0.375f);
    Frames(3);
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.localScale(), Vector3(0.5f, 0.5f, 3.0f));
}

// Deactivation splits the two cases: the rotation stops where it was and skips its callback, while
// the move runs on to completion. One frame is a quarter of 0.5 s, so the rotation freezes at 90 *
// 0.25 = 22.5 degrees.
TEST_F(TransformTweenTest, LocalEulerCaseEndsWhenItsObjectIsDeactivated) {
    Transform& spun = Make("Spun");
    Transform& moved = Make("Moved");
    int completed = 0;
    Ext::DOLocalRotate(spun, Vector3(0, 90, 0), 0.5f)->OnComplete([&] { ++completed; });
    Ext::DOMoveX(moved, 1.0f, 0.5f)->OnComplete([&] { ++completed; });
    Frames(1);
    spun.gameObject().SetActive(false);
    moved.gameObject().SetActive(false);
    Frames(4);
    EXPECT_EQ(completed, 1) << "only the move keeps running on an inactive object";
    EXPECT_NEAR(spun.localEulerAngles().y, 22.5f, 1e-3f);
    EXPECT_EQ(moved.position().x, 1.0f);
}

TEST_F(TransformTweenTest, EulerAnglesInterpolateAsPlainNumbers) {
    Transform& t = Make();
    t.SetEulerAngles(Vector3(0, 350, 0));
    Ext::DORotate(t, Vector3(0, -10, 0), 1.0f);
    Frames(4);
    // Halfway from 350 to -10 is 170: a whole turn backwards, not 20 degrees forwards.
    EXPECT_NEAR(t.eulerAngles().y, 170.0f, 1e-2f);
}

// The halfway angle is read as Euler degrees, but the end is compared on the quaternion's own
// components, which avoids any loss from converting to angles.
TEST_F(TransformTweenTest, QuaternionRotationEndsExactly) {
    Transform& t = Make();
    const auto end = engine::Quaternion::Euler(0, 90, 0);
    Ext::DORotate(t, end, 0.25f);
    Frames(1);
    EXPECT_NEAR(t.eulerAngles().y, 45.0f, 1e-2f);
    Frames(1);
    EXPECT_NEAR(t.rotation().y, end.y, 1e-6f);
    EXPECT_NEAR(t.rotation().w, end.w, 1e-6f);
}

// The scale rises to 1.2 over 0.125 s and returns to its start over 0.25 s, and the case reports
// the sum, 0.375 s, as its delay. The sampled times hit the middle and the end of each part.
TEST_F(TransformTweenTest, PushScaleRisesThenFallsAndEndsExactly) {
    Transform& t = Make();
    auto tween = Ext::DOPushScale(t, 1.2f, 1.0f, 0.125f, 0.25f);
    EXPECT_FLOAT_EQ(tween->delay, 0.375f);
    struct Row {
        double at;
        float scale;
    };
    const Row rows[] = {{0.0625, 1.1f}, {0.125, 1.2f}, {0.25, 1.1f}, {0.375, 1.0f}};
    double elapsed = 0;
    for (const Row& row : rows) {
        // Rows hold absolute times, so only the difference is stepped. All the times are multiples
        // of 0.0625, which is exact in binary, so the cast to int cannot drop a frame.
        Frames(static_cast<int>((row.at - elapsed) / 0.0625), 0.0625);
        elapsed = row.at;
        EXPECT_NEAR(t.localScale().x, row.scale, 1e-5f) << "at " << row.at << " s";
    }
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(tween->isCompleted);
}

// Each swing takes 0.5 s. After 0.125 s the scale is 0.9 + 0.2 * 0.25 = 0.95, it peaks at 0.5 s
// and is back at 0.9 after 1 s. Reaching an end only turns the direction, so the case is still not
// completed after three swings.
TEST_F(TransformTweenTest, PingPongScaleSwingsForeverOnThePerFrameKind) {
    Transform& t = Make();
    auto tween = Ext::DOPingPongScale(t, 0.9f, 1.1f, 0.5f, Ease::Type::Linear, Ease::Type::Linear, true);
    EXPECT_EQ(tween->tweenType, TweenType::PerFrame);
    struct Row {
        int frames;
        float scale;
    };
    // Cumulative times 0.125, 0.5, 0.75, 1.0, 1.5.
    const Row rows[] = {{1, 0.95f}, {3, 1.1f}, {2, 1.0f}, {2, 0.9f}, {4, 1.1f}};
    for (const Row& row : rows) {
        Frames(row.frames);
        EXPECT_NEAR(t.localScale().x, row.scale, 1e-5f)
            << "after " << Tween::UpdateFramesCount() << " frames";
    }
    EXPECT_FALSE(tween->isCompleted);

    Transform& flat = Make("Flat");
    flat.SetLocalScale(Vector3(2, 2, 2));
    // A half-period of zero would make the progress a division by zero, so the case has to leave
    // the scale alone.
    Ext::DOPingPongScale(flat, 0.9f, 1.1f, 0.0f, Ease::Type::Linear, Ease::Type::Linear);
    Frames(2);
    EXPECT_EQ(flat.localScale(), Vector3(2, 2, 2)) << "no half-period: the scale is kept, never NaN";
}

TEST_F(TransformTweenTest, PathEasesEachSegmentOnItsOwn) {
    Transform& t = Make();
    // Segments of length 1 and 2 share the 0.75 s in proportion: 0.25 s and 0.5 s.
    Ext::DoPath(t, {Vector3(1, 0, 0), Vector3(3, 0, 0)}, 0.75f)->SetEasing(Ease::Type::SineInOut);
    // Progress within the first segment is 0.125 / 0.25, and the eased half of it is x = 0.5.
    // Easing over the whole path instead would give a progress of 1/6 and x of about 0.2.
    Frames(1);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f) << "half of the first segment, eased in and out";
    // Now 0.5 s have passed, 0.25 s of them in the second segment: x = 1 + 2 * 0.5 = 2.
    Frames(3);
    EXPECT_NEAR(t.position().x, 2.0f, 1e-4f) << "half of the second segment";
    Frames(2);
    EXPECT_EQ(t.position(), Vector3(3, 0, 0));
}

TEST_F(TransformTweenTest, DegeneratePathsNeverWriteNaN) {
    Transform& t = Make();
    t.SetPosition(Vector3(1, 1, 1));
    // Both points equal the start, so the total length is 0 and sharing the time by length would
    // divide 0 by 0.
    Ext::DoPath(t, {Vector3(1, 1, 1), Vector3(1, 1, 1)}, 0.5f);
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(1, 1, 1));

    engine::Debug::Capture capture;
    // An empty path is refused with one logged error, yet a case is still returned, already marked
    // as killed. Callers can go on chaining calls such as OnComplete without checking for null.
    auto refused = Ext::DoPath(t, {}, 0.5f);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isKilling);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    refused->OnComplete([] { FAIL() << "a refused path never completes"; });
    Frames(5);
}

// At speed 4 a frame covers 0.5 units, so the follower needs two frames for the distance of 1 and
// then sits exactly on the target.
TEST_F(TransformTweenTest, FollowEndsWithinTheMinimumDistanceOrWhenTheTargetGoes) {
    Transform& follower = Make("Follower");
    Transform& target = Make("Target");
    target.SetPosition(Vector3(1, 0, 0));
    int completed = 0;
    Ext::DoFollow(follower, target, 4.0f, 0.1f)->OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_NEAR(follower.position().x, 0.5f, 1e-6f);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(follower.position(), target.position());

    Transform& other = Make("Other");
    other.SetPosition(Vector3(100, 0, 0));
    Ext::DoFollow(follower, other, 4.0f, 0.1f)->OnComplete([&] { ++completed; });
    Frames(1);
    // Losing the target ends the follow without the callback. The counter is shared with the first
    // follow, so it must stay at 1.
    engine::Object::Destroy(&other.gameObject());
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(follower.position().x, 100.0f);
}

TEST_F(TransformTweenTest, TargetDestroyedWhilePausedEndsSilently) {
    Transform& t = Make();
    int completed = 0;
    auto tween = Ext::DOMoveX(t, 5.0f, 0.25f);
    tween->OnComplete([&] { ++completed; });
    tween->Pause();
    engine::Object::Destroy(&t.gameObject());
    // Freed at the end of this frame; the next pass finds the target gone.
    Frames(2);
    EXPECT_TRUE(tween->isKilling);
    Frames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tween->activeId, -1);
}

// The seed makes the random offsets repeatable. Each offset is bounded by the shake's strength,
// 0.5 for the position and 3 for the rectangle, and the fourth frame reaches 0.5 s, where the
// start value must be restored exactly.
TEST_F(TransformTweenTest, ShakesStayAroundTheirStartAndEndOnIt) {
    engine::Random::InitState(7);
    Transform& t = Make();
    t.SetPosition(Vector3(2, 3, 4));
    Ext::DOShake(t, 0.5f, 0.5f);
    // The cast is valid because the object is created with a RectTransform as its transform.
    auto& rect =
        static_cast<engine::RectTransform&>(GameObject::Create<engine::RectTransform>("Rect").transform());
    rect.SetAnchoredPosition(Vector2(10, 20));
    Ext::DOAnchoredPositionShake(rect, 3.0f, 0.5f)->SetEasing(Ease::Type::QuadIn);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_LE((t.position() - Vector3(2, 3, 4)).magnitude(), 0.5f + 1e-5f);
        EXPECT_LE((rect.anchoredPosition() - Vector2(10, 20)).magnitude(), 3.0f + 1e-5f);
    }
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(2, 3, 4));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 20));
}

TEST_F(TransformTweenTest, LookAtTurnsTowardsThePointAndKeepsItsRotationWhenItCannot) {
    Transform& t = Make();
    Ext::DOLookAt(t, Vector3(5, 0, 0), 0.25f);
    Frames(2);
    ExpectNear(t.forward(), Vector3(1, 0, 0), 1e-4f, "faces +X");

    // Neither point gives a usable facing: the first is the object's own position, so the
    // direction has no length, and the second lies straight along the up axis. Running past the
    // 0.25 s also checks that the final write keeps the old rotation.
    for (const Vector3& point : {Vector3(0, 0, 0), Vector3(0, 7, 0)}) {
        Transform& stuck = Make("Stuck");
        const auto before = engine::Quaternion::Euler(10, 20, 30);
        stuck.SetRotation(before);
        Ext::DOLookAt(stuck, point, 0.25f);
        Frames(3);
        const auto after = stuck.rotation();
        EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.w));
        EXPECT_NEAR(after.x, before.x, 1e-6f);
        EXPECT_NEAR(after.w, before.w, 1e-6f);
    }
}

TEST_F(TransformTweenTest, LookAt2DTurnsOneAxisInThePlane) {
    struct Row {
        TweenCaseTransfomLookAt2D::LookAtType type;
        float z;
    };
    // The point (0, 3, 0) lies 90 degrees from +X. Turning the right axis onto it needs z = 90,
    // while the up axis already points there and needs 0.
    const Row rows[] = {{TweenCaseTransfomLookAt2D::LookAtType::Right, 90.0f},
                        {TweenCaseTransfomLookAt2D::LookAtType::Up, 0.0f},
                        {TweenCaseTransfomLookAt2D::LookAtType::Forward, 90.0f}};
    for (const Row& row : rows) {
        Transform& t = Make();
        Ext::DOLookAt2D(t, Vector3(0, 3, 0), row.type, 0.25f);
        Frames(2);
        EXPECT_NEAR(t.eulerAngles().z, row.z, 1e-3f) << "look type " << static_cast<int>(row.type);
    }
}

// Two frames at full speed turn 90 * 0.25 = 22.5 degrees. At half time scale the next two add
// 11.25, which gives 33.75.
TEST_F(TransformTweenTest, RotateConstantSpinsWithScaledFrameTime) {
    Transform& t = Make();
    Ext::DORotateConstant(t, Vector3(0, 90, 0), 1.0f, true, TweenType::LateFrame);
    Frames(2);
    EXPECT_NEAR(t.eulerAngles().y, 22.5f, 1e-3f);
    engine::Time::SetTimeScale(0.5f);
    Frames(2);
    EXPECT_NEAR(t.eulerAngles().y, 33.75f, 1e-3f) << "the spin follows scaled time whatever the case's mode";
}

TEST_F(TransformTweenTest, RectangleCases) {
    auto& rect =
        static_cast<engine::RectTransform&>(GameObject::Create<engine::RectTransform>("Rect").transform());
    rect.SetSizeDelta(Vector2(100, 40));
    Ext::DOSizeScale(rect, 2.0f, 0.25f);
    // An anchored position has two components, so the 99 on z has no effect.
    Ext::DOAnchoredPosition(rect, Vector3(8, 4, 99), 0.25f);
    Frames(1);
    // Overwrites the size halfway through. The end size must still be twice the starting (100,
    // 40), not twice this value.
    rect.SetSizeDelta(Vector2(1, 1));
    Frames(1);
    EXPECT_EQ(rect.sizeDelta(), Vector2(200, 80));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(8, 4));
    Ext::DOAnchoredPositionY(rect, 0.0f, 0.25f);
    Frames(2);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(8, 0));
}

}  // namespace
