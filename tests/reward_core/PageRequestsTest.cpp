// The service calls that reward pages ask for, made by the remote configuration module.
#include <gtest/gtest.h>

#include "HubProbe.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward_base/RewardTestFixture.h"

using engine::Json;
using Reward::AppFacade;
using Reward::ArgsPtr;
using Reward::HttpCmd;
using Reward::OperatorApi;
using Reward::RemoteConfigModule;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

// Stands in for the HTTP command: keeps each request.
class CapturingHttp : public Reward::CommandBase {
public:
    inline static std::vector<ArgsPtr> requests;
    void Exe(ArgsPtr args, std::string) override { requests.push_back(args); }
};

class PageRequestsTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        RemoteConfigModule::ResetStatics();
        CapturingHttp::requests.clear();
        Reward::ClockUtil::SetNowOverride(kNow);
        AppFacade::RegisterCommand<CapturingHttp>(Reward::BaseEventNames::HttpPost);
        scripts = &HubProbe::Listen({RemoteConfigModule::kPageScriptEvent});
    }
    void TearDown() override {
        RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
    static Json Body(const ArgsPtr& request) { return Json::parse(request->Get<std::string>(HttpCmd::kBodyKey)); }
    static ArgsPtr Reply(Reward::RequestResult result, const std::string& body, const std::string& tag) {
        ArgsPtr reply = Reward::Args::New();
        reply->Set(HttpCmd::kResultKey, result);
        reply->Set(HttpCmd::kDataKey, body);
        reply->Set(HttpCmd::kTagKey, tag);
        return reply;
    }
    std::vector<std::string> Scripts() const {
        std::vector<std::string> out;
        const auto found = scripts->seen.find(RemoteConfigModule::kPageScriptEvent);
        if (found != scripts->seen.end())
            for (const auto& args : found->second) out.push_back(args->Get<std::string>(RemoteConfigModule::kScriptKey));
        return out;
    }
    HubProbe* scripts = nullptr;
};

}  // namespace

TEST_F(PageRequestsTest, SignedRequestSignsTheLoweredTimeAndCarriesTheRealOne) {
    RemoteConfigModule::signKey = "secret";
    RemoteConfigModule::SignedRequest("acct@example", "r-1", "a", "b", "c");
    ASSERT_EQ(CapturingHttp::requests.size(), 1u);
    const ArgsPtr& request = CapturingHttp::requests[0];
    EXPECT_EQ(request->Get<std::string>(HttpCmd::kPathKey), OperatorApi::kSignedPath);
    EXPECT_EQ(request->Get<std::string>(HttpCmd::kTagKey), "r-1");
    EXPECT_TRUE(request->Has(HttpCmd::kFlagKey));
    const Json body = Body(request);
    EXPECT_EQ(body[OperatorApi::kTimestampKey], kNow);

    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [key, value] : body.items()) {
        if (key == OperatorApi::kSignatureKey) continue;
        members.emplace_back(key, key == OperatorApi::kTimestampKey
                                      ? std::to_string(kNow - OperatorApi::kSignTimeOffset)
                                      : value.get<std::string>());
    }
    const std::string expected = Reward::CommUtil::Md5Hex(Reward::CommUtil::JoinParams(members) + "&key=secret");
    EXPECT_EQ(body[OperatorApi::kSignatureKey], expected);
    EXPECT_EQ(body[OperatorApi::kCashAccountKey], "acct@example");
    EXPECT_EQ(body[OperatorApi::kDeviceIdKey], Reward::DeviceProfile::DeviceId());
}

TEST_F(PageRequestsTest, StatusAndQueryRequests) {
    RemoteConfigModule::checkWithDrawStatus("acct", "r-2");
    RemoteConfigModule::QueryReward("r-3");
    ASSERT_EQ(CapturingHttp::requests.size(), 2u);
    EXPECT_EQ(CapturingHttp::requests[0]->Get<std::string>(HttpCmd::kPathKey), OperatorApi::kWithdrawStatusPath);
    EXPECT_EQ(Body(CapturingHttp::requests[0])[OperatorApi::kTypeKey], 2);
    EXPECT_FALSE(Body(CapturingHttp::requests[0]).contains(OperatorApi::kSignatureKey));
    EXPECT_EQ(CapturingHttp::requests[1]->Get<std::string>(HttpCmd::kPathKey), OperatorApi::kRewardQueryPath);
    EXPECT_EQ(Body(CapturingHttp::requests[1])[OperatorApi::kRewardIdKey], "r-3");
}

TEST_F(PageRequestsTest, AnswersReachThePageAsLiteralsAndFailuresShowTheMessage) {
    const std::string hostile = R"({"code":500,"msg":"no\"); alert(1); (\"","data":{}})";
    RemoteConfigModule::SignedRequest("acct", "r')+x", "", "", "");
    CapturingHttp::requests[0]->Callback(Reply(Reward::RequestResult::Success, hostile, "r')+x"));
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], "onSignedResult(" + Json(hostile).dump() + "," + Json("r')+x").dump() + ")");
    EXPECT_EQ(Device().toasts(), std::vector<std::string>{"no\"); alert(1); (\""}) << "a non-200 answer's message";

    RemoteConfigModule::checkWithDrawStatus("acct", "r-2");
    CapturingHttp::requests[1]->Callback(Reply(Reward::RequestResult::Success, R"({"code":200,"msg":"ok"})", "r-2"));
    RemoteConfigModule::QueryReward("r-3");
    CapturingHttp::requests[2]->Callback(Reply(Reward::RequestResult::Success, R"({"code":500,"msg":"x"})", "r-3"));
    EXPECT_EQ(Scripts().size(), 3u);
    EXPECT_EQ(Device().toasts().size(), 1u) << "a 200 shows nothing, and the reward query never toasts";

    RemoteConfigModule::QueryReward("r-4");
    CapturingHttp::requests[3]->Callback(Reply(Reward::RequestResult::ConnectionError, "", "r-4"));
    EXPECT_EQ(Scripts().size(), 3u) << "a failed request sends nothing to the page";
}
