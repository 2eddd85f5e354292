#include "tween/Bezier.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/tween/TweenFixture.h"
#include "tween/TweenExtensions.h"

using namespace Kestrune;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using tween_test::TweenFixture;

namespace {

TEST(Bezier, CubicEndPointsAndClampedParameter) {
    const Vector3 a(0, 0, 0), b(1, 5, 0), c(4, 5, 2), d(6, 0, 1);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 0.0f), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.0f), d);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.5f), d);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, -1.0f), a);
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, 0.5f), Vector3(1.5f, 3.75f, 0.5f));
}

TEST(Bezier, LengthOfEvenCollinearPointsIsExact) {
    EXPECT_EQ(
        Bezier::AproximateLength(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)),
        3.0f);
    EXPECT_EQ(
        Bezier::AproximateLength({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)}),
        3.0f);
    EXPECT_EQ(Bezier::AproximateLength({Vector3(0, 0, 0)}), 0.0f);
}

class BezierFlightTest : public TweenFixture {};

TEST_F(BezierFlightTest, WithoutOffsetsTheFlightStaysOnTheLineAndStopsAtTheEnd) {
    engine::Random::InitState(3);
    Transform& t = GameObject::Create("Flyer").transform();
    t.SetPosition(Vector3(1, 0, 0));
    // An overshooting easing would carry the point past the end if the evaluation did not clamp.
    TweenExtensions::DOBezierMove(t, Vector3(1, 0, 8), 0.0f, 0.0f, 1.0f)->SetEasing(Ease::Type::BackOut);
    for (int i = 0; i < 7; ++i) {
        tween_test::TweenFixture::Frames(1);
        EXPECT_NEAR(t.position().x, 1.0f, 1e-5f) << "frame " << i;
        EXPECT_NEAR(t.position().y, 0.0f, 1e-5f) << "frame " << i;
        EXPECT_LE(t.position().z, 8.0f + 1e-5f) << "frame " << i;
    }
    tween_test::TweenFixture::Frames(1);
    EXPECT_EQ(t.position(), Vector3(1, 0, 8));
}

TEST_F(BezierFlightTest, OffsetsLiftTheArcAboveTheLine) {
    Transform& t = GameObject::Create("Flyer").transform();
    TweenExtensions::DOBezierMove(t, Vector3(0, 0, 10), 3.0f, 0.0f, 0.5f);
    Frames(2);
    EXPECT_GT(t.position().y, 1.0f);
    Frames(2);
    EXPECT_EQ(t.position(), Vector3(0, 0, 10));
}

TEST_F(BezierFlightTest, FlightToAMovingObjectEndsOnItOrStopsWhenItGoes) {
    Transform& flyer = GameObject::Create("Flyer").transform();
    Transform& goal = GameObject::Create("Goal").transform();
    goal.SetPosition(Vector3(4, 0, 0));
    TweenExtensions::DOBezierFollow(flyer, goal, 1.0f, 1.0f, 0.5f);
    Frames(2);
    goal.SetPosition(Vector3(0, 0, 6));
    Frames(2);
    EXPECT_EQ(flyer.position(), Vector3(0, 0, 6)) << "the end point follows the target";

    Transform& gone = GameObject::Create("Gone").transform();
    gone.SetPosition(Vector3(9, 9, 9));
    int completed = 0;
    TweenExtensions::DOBezierFollow(flyer, gone, 1.0f, 0.0f, 0.5f)->OnComplete([&] { ++completed; });
    // The object goes at the end of the frame in which it is destroyed.
    engine::Object::Destroy(&gone.gameObject());
    Frames(1);
    const Vector3 where = flyer.position();
    Frames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(flyer.position(), where);
}

}  // namespace
