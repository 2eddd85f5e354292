/*
 * Drives the operator test service along the reward layer's own route: a test emits a post on the
 * hub, the HTTP command sends it through the client, and a BeginFrame hook hands finished
 * transfers back while frames are stepped. The fixture owns client, hook and service, and Post
 * turns this asynchronous path into a plain call that returns JSON. The tests then compare two
 * views of the same exchange: the answer that came back and the requests or records the service
 * kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/platform/HttpClient.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/OperatorService.h"

using nlohmann::json;
using Reward::HttpCmd;
using Reward::OperatorApi;
using test::OperatorReply;

namespace {

// The operator test service as the reward layer meets it, through the HTTP command.
class OperatorServiceTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The base SetUp has just put in an empty store and unloaded the salt, so the salt is made
        // again here, before any request is sent.
        Reward::PrefsStore::LoadOrCreateSalt();
        // Answers are dispatched at the start of a stepped frame, so the callbacks run on the
        // test's own thread, inside the wait in Post.
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client.DispatchCompleted(); });
        HttpCmd::SetClient(&client);
        service.Connect();
    }
    void TearDown() override {
        // The hook captures this fixture and HttpCmd holds the address of its client. Both are let
        // go here, before the members are destroyed.
        engine::Engine::RemoveHook(hook);
        HttpCmd::Reset();
        RewardTest::TearDown();
    }
    // Posts the body enciphered and returns the answer's JSON (null when it did not succeed).
    json Post(const std::string& path, const std::string& body) {
        // Stays null unless the reply reports success. A success whose text is not JSON becomes a
        // discarded value instead of an exception, because the parser runs with exceptions turned
        // off.
        json answer;
        bool done = false;
        Reward::ArgsPtr args = Reward::Args::New();
        args->Set(HttpCmd::kPathKey, path);
        args->Set(HttpCmd::kBodyKey, body);
        args->Set(HttpCmd::kFlagKey, true);
        args->Callback = [&](Reward::ArgsPtr reply) {
            done = true;
            if (reply->Get<Reward::RequestResult>(HttpCmd::kResultKey) == Reward::RequestResult::Success)
                answer = json::parse(reply->Get<std::string>(HttpCmd::kDataKey), nullptr, false);
        };
        Reward::AppFacade::Emit(Reward::BaseEventNames::HttpPost, args);
        EXPECT_TRUE(test::StepUntil([&] { return done; }));
        return answer;
    }
    // A signed request body as the reward layer builds one.
    static std::string SignedBody(const std::string& signKey, std::int64_t now, std::int64_t signedTime) {
        // The parameters carry signedTime while the signature is worked out and now when the body
        // is written. The signed text and the sent text can thus differ in the time stamp alone,
        // which is what the signature test varies.
        Reward::Args params;
        params.Set(OperatorApi::kPackageKey, std::string("com.example.ringfall"));
        params.Set(OperatorApi::kDeviceIdKey, std::string("DEVICE-1"));
        params.Set(OperatorApi::kRewardIdKey, std::string("r7"));
        params.Set(OperatorApi::kTimestampKey, signedTime);
        params.Set(OperatorApi::kPlatformKey, OperatorApi::kPlatformValue);
        params.Set(OperatorApi::kCashAccountKey, std::string("player@example.com"));
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& entry : params) {
            // The time stamp is held as a 64-bit integer and the other values as strings, so it
            // has to be read by its own type before it is joined.
            texts.emplace_back(entry.key, entry.key == OperatorApi::kTimestampKey
                                              ? std::to_string(params.Get<std::int64_t>(entry.key))
                                              : params.Get<std::string>(entry.key));
        }
        // The digest covers the joined parameters, the separator and the key, in that order. The
        // signature is added afterwards, so it is no part of its own input.
        const std::string signature = Reward::CommUtil::Md5Hex(Reward::CommUtil::JoinParams(texts) +
                                                               OperatorApi::kSignSeparator + signKey);
        params.Set(OperatorApi::kSignatureKey, signature);
        // Replaces the signed time by the one that is sent. The order matters: done before the
        // loop above, the signature would cover now instead.
        params.Set(OperatorApi::kTimestampKey, now);
        return params.ToJson();
    }

    engine::HttpClient client;
    engine::Engine::HookToken hook = 0;
    test::OperatorService service;
};

}  // namespace

TEST_F(OperatorServiceTest, ChecksTheSignatureOfSignedRequests) {
    const std::int64_t now = 1767225600;
    struct Case {
        const char* name;
        std::string key;
        std::int64_t signedTime;
        bool valid;
    };
    // The service has to lower the time stamp it receives by kSignTimeOffset before it compares.
    // The first case fits that rule; the second breaks the time and the third breaks the key, one
    // thing at a time.
    const Case cases[] = {
        {"signed over the lowered time stamp", test::OperatorService::kDefaultSignKey,
         now - OperatorApi::kSignTimeOffset, true},
        {"signed over the time stamp itself", test::OperatorService::kDefaultSignKey, now, false},
        {"signed with another key", "another key", now - OperatorApi::kSignTimeOffset, false},
    };
    for (const Case& c : cases) {
        // Drops the requests of the case before, so that the count of one below belongs to this
        // case.
        service.ClearRequests();
        const json answer = Post(OperatorApi::kSignedPath, SignedBody(c.key, now, c.signedTime));
        // A refused signature is still a successful HTTP exchange: the 403 stands in the JSON's
        // own code member. As an HTTP status it would have left the answer null.
        EXPECT_EQ(answer[OperatorApi::kCodeKey], c.valid ? OperatorApi::kCodeOk : 403) << c.name;
        const auto seen = service.Requests(OperatorApi::kSignedPath);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].signatureValid, c.valid) << c.name;
    }
}

TEST_F(OperatorServiceTest, TakesEachEventRecordOnce) {
    const std::string batch = R"({"records":[{"id":"a","event":"x"},{"id":"b","event":"y"}]})";
    // The service remembers ids between posts: the first batch adds a and b, the second finds both
    // known and takes 0, and the stored total stays at 2.
    EXPECT_EQ(Post(OperatorApi::kEventsPath, batch)["data"]["taken"], 2);
    EXPECT_EQ(Post(OperatorApi::kEventsPath, batch)["data"]["taken"], 0) << "the same ids again";
    EXPECT_EQ(service.EventRecords().size(), 2u);
}

TEST_F(OperatorServiceTest, ScriptsAMalformedMemberAndAnswersUnknownPathsWith404) {
    // The script changes one member of the next configuration answer, named by its JSON pointer,
    // so that text arrives where a number belongs. The second post meets the default of 60 again.
    service.Script(OperatorApi::kConfigPath, OperatorReply::Malformed("/data/interInterval", "soon"));
    EXPECT_EQ(Post(OperatorApi::kConfigPath, "{}")["data"]["interInterval"], "soon");
    EXPECT_EQ(Post(OperatorApi::kConfigPath, "{}")["data"]["interInterval"], 60) << "scripted once only";
    EXPECT_TRUE(Post("/v1/nothing", "{}").is_null()) << "a 404 is no success";
    EXPECT_EQ(service.Count("/v1/nothing"), 1u) << "recorded all the same";
}

TEST_F(OperatorServiceTest, DefaultConfigurationWhiteListsGreatBritain) {
    const json answer = Post(OperatorApi::kConfigPath, "{}");
    ASSERT_EQ(answer[OperatorApi::kCodeKey], OperatorApi::kCodeOk);
    const json& data = answer[OperatorApi::kDataKey];
    // The list is one string, so the country is looked for inside it and may stand among others.
    EXPECT_NE(data["whiteList"].get<std::string>().find("gb"), std::string::npos);
    EXPECT_FALSE(data["levelBands"].empty());
    EXPECT_EQ(data["popTypes"][0]["countries"], "gb");
    EXPECT_EQ(data["bubbleCoins"][0]["countries"], "gb");
}
