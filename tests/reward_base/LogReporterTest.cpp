#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/LogReporter.h"

using Reward::EventRecord;
using Reward::EventRecorder;
using Reward::LogReporter;

namespace {

class LogReporterTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::Debug::SetConsoleLevel(engine::LogLevel::Exception);
        reporter = &engine::GameObject::Create("LogReporter").AddComponent<LogReporter>();
    }
    void TearDown() override {
        engine::Debug::SetConsoleLevel(engine::LogLevel::Info);
        RewardTest::TearDown();
    }
    static int RecordsOf(const std::string& second) {
        int count = 0;
        for (const auto& record : EventRecorder::PendingRecords())
            if (record[EventRecorder::kFirstKey] == LogReporter::kEventFirst &&
                record[EventRecorder::kSecondKey] == second)
                ++count;
        return count;
    }
    LogReporter* reporter = nullptr;
};

}  // namespace

TEST_F(LogReporterTest, RecordsElevenErrorsAndElevenExceptionsPerRun) {
    for (int i = 0; i < 12; ++i) engine::Debug::LogError("broken, part ", i);
    for (int i = 0; i < 13; ++i) engine::Debug::LogException("thrown", "stack, line");
    engine::Debug::LogWarning("only a warning");
    engine::Debug::Log("only information");
    engine::Engine::Step(1.0 / 60);
    EXPECT_EQ(RecordsOf(LogReporter::kErrorSecond), 11);
    EXPECT_EQ(RecordsOf(LogReporter::kExceptionSecond), 11);
    EXPECT_EQ(reporter->ErrorCount(), 12);
    const EventRecord first = EventRecorder::PendingRecords().front();
    EXPECT_EQ(EventRecord::parse(first[EventRecorder::kParamsKey].get<std::string>()).dump(),
              R"({"message":"broken, part 0","stack":""})")
        << "a comma inside the message stays inside it";
}

TEST_F(LogReporterTest, LinesFromAnotherThreadAreRecordedOnTheNextFrame) {
    std::thread worker([] { engine::Debug::LogError("from a worker"); });
    worker.join();
    EXPECT_EQ(RecordsOf(LogReporter::kErrorSecond), 0) << "nothing is recorded off the main thread";
    engine::Engine::Step(1.0 / 60);
    EXPECT_EQ(RecordsOf(LogReporter::kErrorSecond), 1);
}

TEST_F(LogReporterTest, StopsListeningWhenDestroyed) {
    engine::Object::Destroy(reporter->gameObject());
    engine::Engine::Step(1.0 / 60);
    engine::Debug::LogError("after the reporter");
    engine::Engine::Step(1.0 / 60);
    EXPECT_EQ(RecordsOf(LogReporter::kErrorSecond), 0);
}
