#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/HttpClient.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/OperatorService.h"

using Reward::Args;
using Reward::ArgsPtr;
using Reward::HttpCmd;
using Reward::OperatorApi;
using Reward::RequestResult;
using test::OperatorReply;
using test::OperatorService;

namespace {

class HttpCmdTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Reward::PrefsStore::LoadOrCreateSalt();
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client->DispatchCompleted(); });
        HttpCmd::SetClient(client.get());
    }
    void TearDown() override {
        engine::Engine::RemoveHook(hook);
        HttpCmd::Reset();
        Reward::CommUtil::SetByPassCA(false);
        RewardTest::TearDown();
    }

    // A request to the path; the body, tag and flag only when given.
    static ArgsPtr Request(const std::string& path, std::optional<std::string> body = std::nullopt,
                           bool sealed = false, std::optional<std::string> tag = std::nullopt) {
        ArgsPtr args = Args::New();
        args->Set(HttpCmd::kPathKey, path);
        if (body) args->Set(HttpCmd::kBodyKey, *body);
        if (sealed) args->Set(HttpCmd::kFlagKey, true);
        if (tag) args->Set(HttpCmd::kTagKey, *tag);
        return args;
    }

    // Posts and steps frames until the answer came, then a little longer to catch a second one.
    ArgsPtr Post(ArgsPtr args, const std::string& command = Reward::BaseEventNames::HttpPost) {
        replies.clear();
        args->Callback = [this](ArgsPtr reply) { replies.push_back(std::move(reply)); };
        Reward::AppFacade::Emit(command, args);
        EXPECT_TRUE(replies.empty()) << "the answer never comes inside the emit";
        test::StepUntil([this] { return !replies.empty(); });
        test::StepFor(0.05);
        EXPECT_EQ(replies.size(), 1u) << "answered exactly once";
        return replies.empty() ? Args::New() : replies.front();
    }

    static RequestResult ResultOf(const ArgsPtr& reply) {
        return reply->Get<RequestResult>(HttpCmd::kResultKey);
    }
    static std::string BodyOf(const ArgsPtr& reply) { return reply->Get<std::string>(HttpCmd::kDataKey); }

    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>();
    engine::Engine::HookToken hook = 0;
    std::vector<ArgsPtr> replies;
};

// A port on 127.0.0.1 that refuses connections: bound, never listening.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace

TEST_F(HttpCmdTest, PlainAndEncipheredRequestsRoundTrip) {
    OperatorService service;
    ASSERT_TRUE(service.Running()) << service.Error();
    service.Connect();
    const std::string body = R"({"reward_id":"r1"})";
    struct Case {
        const char* name;
        bool sealed;
    };
    for (const Case& c : {Case{"plain", false}, Case{"enciphered", true}}) {
        service.ClearRequests();
        const ArgsPtr reply = Post(Request(OperatorApi::kWithdrawStatusPath, body, c.sealed, "r1"));
        ASSERT_EQ(ResultOf(reply), RequestResult::Success) << c.name;
        const auto seen = service.Requests(OperatorApi::kWithdrawStatusPath);
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].enciphered, c.sealed) << c.name;
        EXPECT_EQ(seen[0].body, body) << c.name << ": the service reads the body the caller gave";
        EXPECT_EQ(seen[0].rawBody == body, !c.sealed) << c.name;
        const auto answer = nlohmann::json::parse(BodyOf(reply));
        EXPECT_EQ(answer["data"]["reward_id"], "r1") << c.name << ": the answer arrives readable";
        EXPECT_EQ(reply->Get<std::string>(HttpCmd::kTagKey), "r1");
    }
}

TEST_F(HttpCmdTest, FlagKeyWhateverItsValueEnciphers) {
    OperatorService service;
    service.Connect();
    ArgsPtr args = Request(OperatorApi::kRewardQueryPath, R"({"reward_id":"r2"})");
    args->Set(HttpCmd::kFlagKey, false);
    EXPECT_EQ(ResultOf(Post(args)), RequestResult::Success);
    ASSERT_EQ(service.Count(OperatorApi::kRewardQueryPath), 1u);
    EXPECT_TRUE(service.Requests(OperatorApi::kRewardQueryPath)[0].enciphered);
}

TEST_F(HttpCmdTest, PathIsJoinedToTheBaseAddressAsItStands) {
    OperatorService service;
    service.Connect();
    HttpCmd::BaseUrl = service.BaseUrl() + "/v1/con";
    EXPECT_EQ(ResultOf(Post(Request("fig"))), RequestResult::Success);
    EXPECT_EQ(service.Count(OperatorApi::kConfigPath), 1u) << "no separator is put between base and path";
}

TEST_F(HttpCmdTest, ReplyWithoutATagHoldsANullTag) {
    OperatorService service;
    service.Connect();
    const ArgsPtr reply = Post(Request(OperatorApi::kConfigPath));
    EXPECT_TRUE(reply->Has(HttpCmd::kTagKey));
    EXPECT_EQ(reply->Get<std::string>(HttpCmd::kTagKey), "");
    bool isNull = false;
    for (const auto& entry : *reply)
        if (entry.key == HttpCmd::kTagKey) isNull = !entry.value.has_value();
    EXPECT_TRUE(isNull) << "the tag entry is present and null";
}

TEST_F(HttpCmdTest, FailuresAreAnsweredOnceWithTheirResult) {
    OperatorService service;
    service.Connect();
    struct Case {
        const char* name;
        OperatorReply reply;
        bool sealed;
        RequestResult result;
        const char* body;
        int status;
    };
    const Case cases[] = {
        {"server error", OperatorReply::Status(500), true, RequestResult::ProtocolError, "", 500},
        {"client error", OperatorReply::Status(404), false, RequestResult::ProtocolError, "", 404},
        {"dropped connection", OperatorReply::Drop(), true, RequestResult::ConnectionError, "", 200},
        {"slower than the time-out", OperatorReply::Slow(std::chrono::milliseconds(3000)), true,
         RequestResult::ConnectionError, "", 0},
        {"not Base64", OperatorReply::NotBase64(), true, RequestResult::DataProcessingError, "", 200},
        {"not Base64 to a plain request", OperatorReply::NotBase64(), false,
         RequestResult::DataProcessingError, "", 200},
        {"not JSON", OperatorReply::NotJson(), true, RequestResult::Success, "this is not JSON {", 200},
        {"no content header", OperatorReply::NoContentHeader(), false, RequestResult::Success, "", 200},
    };
    for (const Case& c : cases) {
        service.Script(OperatorApi::kConfigPath, c.reply);
        ArgsPtr args = Request(OperatorApi::kConfigPath, "{}", c.sealed);
        args->Set(HttpCmd::kTimeoutKey, 0.5f);
        const ArgsPtr reply = Post(args);
        EXPECT_EQ(ResultOf(reply), c.result) << c.name;
        EXPECT_EQ(BodyOf(reply), c.body) << c.name;
        if (c.status) {
            EXPECT_EQ(reply->Get<int>(HttpCmd::kStatusKey), c.status) << c.name;
        }
    }
}

TEST_F(HttpCmdTest, RefusedConnectionIsAConnectionError) {
    RefusingPort refusing;
    HttpCmd::Register();
    HttpCmd::BaseUrl = refusing.Url();
    engine::Debug::Capture log;
    const ArgsPtr reply = Post(Request(OperatorApi::kConfigPath, "{}", true));
    EXPECT_EQ(ResultOf(reply), RequestResult::ConnectionError);
    EXPECT_EQ(reply->Get<int>(HttpCmd::kStatusKey), 0);
    EXPECT_TRUE(log.Contains("HttpCmd: /v1/config failed: ConnectionError"))
        << "one line names path and result";
}

TEST_F(HttpCmdTest, SealedMarkerDeciphersAnAnswerToAPlainRequest) {
    OperatorService service;
    service.Connect();
    service.Script(OperatorApi::kConfigPath, OperatorReply::Sealed());
    const ArgsPtr reply = Post(Request(OperatorApi::kConfigPath));
    ASSERT_EQ(ResultOf(reply), RequestResult::Success);
    EXPECT_EQ(nlohmann::json::parse(BodyOf(reply)), service.Answer(OperatorApi::kConfigPath));
}

TEST_F(HttpCmdTest, AdFreeStateSendsNothingAndAnswersOnce) {
    OperatorService service;
    service.Connect();
    Reward::PrefsStore::SetInt(Reward::DeviceProfile::KEY_IS_VIP, 1);
    EXPECT_EQ(ResultOf(Post(Request(OperatorApi::kConfigPath, "{}", true))), RequestResult::ConnectionError);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(HttpCmdTest, WithoutAServiceAddressNothingIsSent) {
    HttpCmd::Register();
    EXPECT_EQ(ResultOf(Post(Request(OperatorApi::kConfigPath, "{}", true))), RequestResult::ConnectionError);
}

TEST_F(HttpCmdTest, AnAnswerForAHubThatIsGoneIsDropped) {
    OperatorService service;
    service.Connect();
    service.Script(OperatorApi::kConfigPath, OperatorReply::Slow(std::chrono::milliseconds(200)));
    int answers = 0;
    ArgsPtr args = Request(OperatorApi::kConfigPath);
    args->Callback = [&answers](ArgsPtr) { ++answers; };
    Reward::AppFacade::Emit(Reward::BaseEventNames::HttpPost, args);
    ASSERT_TRUE(test::StepUntil([&] { return service.Count(OperatorApi::kConfigPath) == 1; }));
    engine::Engine::Reset();  // the hub and everything it held go
    test::StepFor(0.5);
    EXPECT_EQ(answers, 0);
}

TEST_F(HttpCmdTest, RequestsThatCannotBeSentAnswerDataProcessingError) {
    OperatorService service;
    service.Connect();
    ArgsPtr noPath = Args::New();
    noPath->Set(HttpCmd::kBodyKey, std::string("{}"));
    ArgsPtr pathNotText = Args::New();
    pathNotText->Set(HttpCmd::kPathKey, 7);
    ArgsPtr bodyNotText = Request(OperatorApi::kConfigPath);
    bodyNotText->Set(HttpCmd::kBodyKey, 12);
    ArgsPtr nullBody = Request(OperatorApi::kConfigPath);
    nullBody->SetNull(HttpCmd::kBodyKey);
    for (const ArgsPtr& args : {noPath, pathNotText, bodyNotText, nullBody}) {
        const ArgsPtr reply = Post(args);
        EXPECT_EQ(ResultOf(reply), RequestResult::DataProcessingError) << args->ToJson();
        EXPECT_EQ(BodyOf(reply), HttpCmd::kInitialText);
    }
    EXPECT_TRUE(service.Requests().empty()) << "nothing went out";
}

TEST_F(HttpCmdTest, RecordAndJsonBodiesAreWrittenAsJson) {
    OperatorService service;
    service.Connect();
    ArgsPtr record = Args::New();
    record->Set("level", 3);
    ArgsPtr args = Request(OperatorApi::kRewardQueryPath);
    args->Set(HttpCmd::kBodyKey, record);
    EXPECT_EQ(ResultOf(Post(args)), RequestResult::Success);
    ArgsPtr json = Request(OperatorApi::kRewardQueryPath);
    json->Set(HttpCmd::kBodyKey, engine::Json{{"level", 4}});
    EXPECT_EQ(ResultOf(Post(json)), RequestResult::Success);
    const auto seen = service.Requests(OperatorApi::kRewardQueryPath);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].body, R"({"level":3})");
    EXPECT_EQ(seen[1].body, R"({"level":4})");
}

TEST_F(HttpCmdTest, WithoutACallbackTheRequestStillGoesOut) {
    OperatorService service;
    service.Connect();
    Reward::AppFacade::Emit(Reward::BaseEventNames::HttpPost, Request(OperatorApi::kRewardQueryPath, "{}"));
    Reward::AppFacade::Emit(Reward::BaseEventNames::HttpPost, Args::New());
    EXPECT_TRUE(test::StepUntil([&] { return service.Count(OperatorApi::kRewardQueryPath) == 1; }));
    test::StepFor(0.05);
}

TEST_F(HttpCmdTest, HeadersCarryTheProfileWithoutLineBreaks) {
    OperatorService service;
    service.Connect();
    Reward::DeviceProfile::SetVersion("1.2\r\n3", 12);
    Reward::DeviceProfile::SetSimOperatorOverride("Op\nX-Evil: 1");
    Reward::PrefsStore::SetString(Reward::DeviceProfile::KEY_PKG_NAME, "com.example.ringfall\r");
    Reward::DeviceProfile::SetSimCountryOverride("GB");
    Post(Request(OperatorApi::kConfigPath));
    Post(Request(OperatorApi::kAttributionPath));
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const test::OperatorRequest& common = requests[0];
    EXPECT_EQ(common.Header(HttpCmd::kContentHeader), HttpCmd::kContentValue);
    EXPECT_EQ(common.Header(HttpCmd::kVersionHeader), "1.23");
    EXPECT_EQ(common.Header(HttpCmd::kSimOperatorHeader), "OpX-Evil: 1");
    EXPECT_EQ(common.Header(HttpCmd::kPackageHeader), "com.example.ringfall");
    EXPECT_EQ(common.Header(HttpCmd::kClientHeader), HttpCmd::kClientValue);
    EXPECT_FALSE(common.HasHeader("X-Evil")) << "a value cannot add a header";
    EXPECT_FALSE(common.HasHeader(HttpCmd::kDeviceIdHeader))
        << "the extended set is for the attribution poll";
    const test::OperatorRequest& extended = requests[1];
    EXPECT_EQ(extended.Header(HttpCmd::kDeviceIdHeader), Reward::DeviceProfile::DeviceId());
    EXPECT_EQ(extended.Header(HttpCmd::kSimCountryHeader), "GB");
}

TEST_F(HttpCmdTest, SecondCommandNameSendsAPlainGet) {
    OperatorService service;
    service.Connect();
    const ArgsPtr reply = Post(Request(OperatorApi::kConfigPath, "{}"), Reward::BaseEventNames::HttpRequest);
    EXPECT_EQ(ResultOf(reply), RequestResult::Success);
    const auto seen = service.Requests(OperatorApi::kConfigPath);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].rawBody, "");
}

TEST_F(HttpCmdTest, HttpsNeedsTheServiceCertificateEvenWithByPassCA) {
    OperatorService::Options options;
    options.https = true;
    OperatorService service(options);
    ASSERT_TRUE(service.Running()) << service.Error();
    service.Connect();
    struct Case {
        const char* name;
        bool trust;
        bool byPass;
        RequestResult result;
    };
    for (const Case& c : {Case{"trusted", true, false, RequestResult::Success},
                          Case{"untrusted", false, false, RequestResult::ConnectionError},
                          Case{"untrusted with ByPassCA", false, true, RequestResult::ConnectionError}}) {
        client = std::make_unique<engine::HttpClient>();
        HttpCmd::SetClient(client.get());
        if (c.trust) client->SetCaFile(service.CaFile());
        Reward::CommUtil::SetByPassCA(c.byPass);
        EXPECT_EQ(ResultOf(Post(Request(OperatorApi::kConfigPath, "{}", true))), c.result) << c.name;
    }
}
