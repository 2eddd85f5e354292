/*
 * Drives the ball by press and release and checks falling, death, combo, winning and revival. A
 * layout string is read from the top ring down, with '#' for an obstacle under the ball and '.'
 * for a free ring, so in "..#." the obstacle has index 1. A press starts a falling routine that
 * breaks one ring every 0.06 s, or three fixed steps, while the finger stays down. Tests usually
 * build the level, subscribe to the landing event, press, and then step frames until a condition
 * holds. Sounds, vibrations and landings are logged and compared afterwards.
 */
#include "game/PlayerController.h"

#include "GameTestSupport.h"
#include "game/LevelController.h"
#include "game/Platform.h"

namespace game_test {
namespace {

class PlayerControllerTest : public GameFixture {
protected:
    // Records every landing as the ball reports it.
    struct LandingRecord {
        int platformIndex;
        int inARow;
        float comboTimer;
        bool comboReached;
        float time;
    };
    // Needs a built scene, because it subscribes to that scene's player. The counters are copied
    // inside the event, so each record shows their state at that landing and not at the end of the
    // frame.
    void Record() {
        player().onPlayerDestructPlatform.Add([this](Kestrune::Platform* platform) {
            landings.push_back({platform->platformIndex, player().destructInARow, player().comboTimer,
                                player().isComboReached, engine::Time::time()});
        });
    }
    std::vector<LandingRecord> landings;
};

// No frame passes between the press and the first checks, so death has to happen within MouseDown
// itself.
TEST_F(PlayerControllerTest, PressOverAnObstacleDiesAtOnce) {
    Build({"#.."});
    player().MouseDown();
    EXPECT_FALSE(player().isEnabled) << "the first step of the routine runs inside the press";
    EXPECT_FALSE(player().IsFalling());
    EXPECT_EQ(CountSounds(clip::GameOver), 1);
    EXPECT_FALSE(player().mouseDown) << "death releases the finger";
    EXPECT_FALSE(scene.ball->gameObject().activeSelf());
    EXPECT_TRUE(player().playerDestructedModel->activeSelf());
    Frames(1);
    // The debris flies apart and is hidden two seconds later.
    float speed = 0.0f;
    for (const auto& body : player().destructRigidbodies) speed += body->velocity().magnitude();
    EXPECT_GT(speed, 0.0f);
    // 101 steps are 2.02 s, just past the two seconds after which the debris is hidden.
    Frames(101);
    for (const auto& body : player().destructRigidbodies) EXPECT_FALSE(body->gameObject().activeSelf());
}

TEST_F(PlayerControllerTest, HoldingOnAnObstacleDiesAfterTheGraceWindow) {
    Build({"..#."});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 2; }));
    // Two rings are broken and the ball now stands over the obstacle, so the grace window is
    // counted from this step.
    const long landed = engine::Time::fixedStepCount();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }, 20));
    // 0.05 / 0.02 = 2.5, and the wait can only end on a whole step, hence three.
    EXPECT_EQ(engine::Time::fixedStepCount() - landed, 3) << "0.05 s of grace is three 0.02 s steps";
    EXPECT_EQ(CountSounds(clip::GameOver), 1);
}

TEST_F(PlayerControllerTest, ReleasingInTheGraceWindowSurvives) {
    Build({"..#."});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 2; }));
    // One step is inside the three-step window, so the release still comes in time; the 30 frames
    // that follow would reveal a late death.
    Frames(1);
    player().MouseUp();
    Frames(30);
    EXPECT_TRUE(player().isEnabled);
    EXPECT_FALSE(player().IsFalling());
    EXPECT_EQ(tower().NextPlatform()->platformIndex, 1) << "the ball rests on the obstacle ring";
    EXPECT_EQ(CountSounds(clip::PlatformBounce), 1) << "release after two rings over an obstacle";
}

TEST_F(PlayerControllerTest, ReleaseAfterOneRingGivesNoFeedback) {
    EnableVibration();
    Build({".#."});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 1; }));
    // Landings vibrate as well, so only entries added after the release are searched for the long
    // vibration.
    const auto vibrationsBefore = vibrations.size();
    player().MouseUp();
    Frames(10);
    EXPECT_TRUE(player().isEnabled);
    EXPECT_EQ(CountSounds(clip::PlatformBounce), 0);
    for (std::size_t i = vibrationsBefore; i < vibrations.size(); ++i)
        EXPECT_NE(vibrations[i].first, Kestrune::AudioController::Vibrations().longVibration);
}

// Each counted ring adds 0.05. Counting starts with the third, so the bar is full after 20 counted
// rings: 22 - 2 = 20, and 20 * 0.05 = 1.
TEST_F(PlayerControllerTest, ComboStartsOnTheThirdRingAndFillsOnTheTwentySecond) {
    Build({std::string(30, '.')});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 2; }));
    EXPECT_FALSE(player().isComboEnabled) << "rings 1 and 2 of a press never count";
    ASSERT_TRUE(Until([&] { return landings.size() == 3; }));
    EXPECT_NEAR(player().comboTimer, 0.05f, 1e-6f);
    EXPECT_TRUE(player().comboObject->activeSelf());
    EXPECT_EQ(player().comboFillColor(), engine::Color::white);
    ASSERT_TRUE(Until([&] { return landings.size() == 21; }));
    EXPECT_FALSE(player().isComboReached);
    ASSERT_TRUE(Until([&] { return landings.size() == 22; }));
    EXPECT_TRUE(player().isComboReached);
    // The frame's drain of a full bar has already begun.
    EXPECT_GT(player().comboFillAmount(), 0.99f);
    EXPECT_EQ(player().comboFillColor(), engine::Color::red);
}

TEST_F(PlayerControllerTest, FullComboDrainsWhileHeldWithAWarning) {
    // The bar fills at ring 22 and drains for 2.5 s, during which about 2.5 / 0.06 = 42 more rings
    // break. Ninety rings keep the level from ending first.
    Build({std::string(90, '.')});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return player().isComboReached; }));
    EXPECT_FALSE(player().comboWarningObject->activeSelf());
    // A full bar drains in 2.5 s even while held; the warning shows from 0.2.
    ASSERT_TRUE(Until([&] { return player().comboTimer <= 0.19f; }, 200));
    EXPECT_TRUE(player().comboWarningObject->activeSelf());
    ASSERT_TRUE(Until([&] { return !player().isComboEnabled; }, 200));
    EXPECT_FALSE(player().isComboReached);
    EXPECT_FALSE(player().comboObject->activeSelf());
    EXPECT_FALSE(player().comboWarningObject->activeSelf());
}

TEST_F(PlayerControllerTest, ReleasedBarDrainsWithoutFilling) {
    Build({std::string(30, '.')});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 5; }));
    player().MouseUp();
    // Four steps are 0.08 s, longer than one 0.06 s drop, so no further landing can add to the bar
    // during the measurement.
    Frames(4);  // The drop under way still lands.
    const float afterRelease = player().comboTimer;
    Frames(10);
    // Ten steps take 0.2 s out of a 2.5 s drain, which lowers the bar by 0.08.
    EXPECT_NEAR(afterRelease - player().comboTimer, 10 * 0.02f / 2.5f, 1e-4f);
    ASSERT_TRUE(Until([&] { return !player().isComboEnabled; }, 100));
    // The row counter goes back to 0 once the bar has run out.
    EXPECT_EQ(player().destructInARow, 0);
}

// Both obstacles would normally end the run. With the power-up set before the press, a single hold
// reaches the bottom and wins.
TEST_F(PlayerControllerTest, PowerUpDropsThroughObstacles) {
    Build({"##."});
    Kestrune::PlayerController::SetUserProps(true);
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }, 100));
    EXPECT_EQ(CountSounds(clip::GameWin), 1);
    EXPECT_EQ(CountSounds(clip::GameOver), 0);
}

TEST_F(PlayerControllerTest, LandingsComeSixHundredthsApartAndEverySecondVibrates) {
    EnableVibration();
    Build({std::string(12, '.')});
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 6; }));
    for (std::size_t i = 1; i < landings.size(); ++i)
        EXPECT_NEAR(landings[i].time - landings[i - 1].time, 0.06f, 1e-4f) << "landing " << i;
    // Six landings give three vibrations, and the gap between two of them is two drops, 0.12 s.
    ASSERT_EQ(vibrations.size(), 3u);
    EXPECT_NEAR(vibrations[1].second - vibrations[0].second, 0.12f, 1e-4f);
}

TEST_F(PlayerControllerTest, LastRingWinsOnceAndEndsTheRoutine) {
    Build({"..."});
    player().MouseDown();
    // Three rings take about 0.18 s, so 30 frames leave ample time for a second win sound to
    // appear if the routine did not stop.
    Frames(30);
    EXPECT_EQ(CountSounds(clip::GameWin), 1);
    EXPECT_FALSE(player().isEnabled);
    EXPECT_FALSE(player().mouseDown);
    EXPECT_FALSE(player().IsFalling());
    EXPECT_EQ(tower().PlatformsQueueCount(), 0);
    // A press with no platform left ends at once instead of spinning.
    player().MouseDown();
    EXPECT_FALSE(player().IsFalling());
    Frames(5);
    EXPECT_EQ(CountSounds(clip::GameWin), 1);
}

TEST_F(PlayerControllerTest, MoneyRingReleasesTheBallAndRaisesItsEventLater) {
    std::vector<float> moneyEvents;
    Kestrune::RewardHooks::SetMoneyRingHandler([&] { moneyEvents.push_back(engine::Time::time()); });
    // Level index 4 is the first with money rings, and five layouts are needed for that index to
    // exist.
    engine::PlayerPrefs::SetInt(Kestrune::GameController::LAST_LEVEL_PREFS_NAME, 4);
    Build(std::vector<std::string>(5, std::string(8, '.')));
    // Index 6 is the second ring from the top of eight, so the second landing breaks it.
    ASSERT_TRUE(tower().moneyDict.contains(6));
    Record();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return landings.size() == 2; }));
    const float brokeAt = engine::Time::time();
    EXPECT_FALSE(player().mouseDown) << "the money ring lifts the finger";
    // 0.4 s later the ball has stopped but the 0.7 s delay of the event is not over, so both can
    // be checked apart.
    Frames(20);
    EXPECT_EQ(landings.size(), 2u) << "the ball stops on the next platform";
    EXPECT_TRUE(player().isEnabled);
    EXPECT_TRUE(moneyEvents.empty());
    ASSERT_TRUE(Until([&] { return !moneyEvents.empty(); }, 40));
    // The event can only fire on a step, so the tolerance is slightly more than one step of 0.02
    // s.
    EXPECT_NEAR(moneyEvents[0] - brokeAt, 0.7f, 0.021f);
}

TEST_F(PlayerControllerTest, ReleaseAndRepressWithinOneDropFallsOnce) {
    Build({"..#."});
    Record();
    player().MouseDown();
    Frames(1);
    // The release and the new press fall between two frames, while the first drop is still under
    // way. The routine already running has to carry on; a second one beside it would drop and die
    // twice.
    player().MouseUp();
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }, 100));
    Frames(10);
    EXPECT_EQ(CountSounds(clip::GameOver), 1) << "one routine, one death";
}

TEST_F(PlayerControllerTest, ReviveBringsTheBallBackWhereItDied) {
    Build({"#.."});
    const float y = scene.ball->position().y;
    player().MouseDown();
    // Death happened inside the press, so no frame is needed before Revive.
    ASSERT_FALSE(player().isEnabled);
    player().Revive();
    EXPECT_TRUE(player().isEnabled);
    EXPECT_TRUE(scene.ball->gameObject().activeSelf());
    EXPECT_FALSE(player().playerDestructedModel->activeSelf());
    EXPECT_EQ(scene.ball->position().y, y);
    EXPECT_TRUE(game().revived);
}

TEST_F(PlayerControllerTest, InitPlacesTheBallOnTheTopPlatform) {
    Build({"...."});
    // The top of four rings has index 3, so its height is 1.5, and the ball sits playerOffset
    // above it.
    EXPECT_NEAR(scene.ball->position().y, 3 * 0.5f + player().playerOffset, 1e-5f);
    EXPECT_NEAR(scene.ball->position().z, -Ringfall::kBallRadius, 1e-6f);
    EXPECT_TRUE(player().isEnabled);
    EXPECT_FALSE(player().IsGameStarted());
}

// Presses through the zone are ignored right after the start and accepted 25 frames, or 0.5 s,
// later. Releases still get through, so a held finger can be let go.
TEST_F(PlayerControllerTest, ZoneIgnoresEarlyPressesButPassesReleases) {
    Build({"...."});
    int started = 0;
    player().onGameStarted.Add([&] { ++started; });
    scene.mouseDownZone->OnPointerDown();
    EXPECT_FALSE(player().IsGameStarted());
    Frames(25);
    scene.mouseDownZone->OnPointerDown();
    EXPECT_TRUE(player().IsGameStarted());
    EXPECT_EQ(started, 1);
    scene.mouseDownZone->OnPointerUp();
    EXPECT_FALSE(player().mouseDown);
}

}  // namespace
}  // namespace game_test
