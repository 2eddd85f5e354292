#pragma once
// What the reward layer and the operator's service agree on: request paths, the answer envelope,
// request member names and the signing rule. The service (and its test stand-in) reads the same
// constants, so a change here changes both sides.
#include <cstdint>
#include <string>

namespace Reward {

struct OperatorApi {
    // Request paths, appended to HttpCmd::BaseUrl as they stand (so they carry their own "/").
    inline static const std::string kEventsPath = "/v1/events";
    inline static const std::string kConfigPath = "/v1/config";
    inline static const std::string kSignedPath = "/v1/withdraw";
    inline static const std::string kWithdrawStatusPath = "/v1/withdraw/status";
    inline static const std::string kRewardQueryPath = "/v1/reward/query";
    inline static const std::string kAttributionPath = "/v1/attribution";

    // Every answer: {"code": <int>, "msg": <text>, "data": {...}}. The configuration, signed,
    // withdrawal-status and reward answers succeed with 200; the attribution poll confirms with 0.
    inline static const std::string kCodeKey = "code";
    inline static const std::string kMessageKey = "msg";
    inline static const std::string kDataKey = "data";
    static constexpr int kCodeOk = 200;
    static constexpr int kAttributionConfirmed = 0;

    // The event batch: {"records": [record, ...]}; the service drops records whose id it has seen.
    inline static const std::string kRecordsKey = "records";
    inline static const std::string kRecordIdKey = "id";

    // Members of the signed, withdrawal-status, reward and attribution requests.
    inline static const std::string kPackageKey = "pkg";
    inline static const std::string kDeviceIdKey = "device_id";
    inline static const std::string kSimOperatorKey = "sim_op";
    inline static const std::string kRewardIdKey = "reward_id";
    inline static const std::string kCashAccountKey = "account";
    inline static const std::string kExtraAKey = "extra_a";
    inline static const std::string kExtraBKey = "extra_b";
    inline static const std::string kExtraCKey = "extra_c";
    inline static const std::string kTypeKey = "type";
    inline static const std::string kGaidKey = "gaid";
    // A fixed member every page request carries.
    inline static const std::string kPlatformKey = "platform";
    inline static const std::string kPlatformValue = "linux";
    // Attribution answer data: the network the install came from.
    inline static const std::string kNetworkKey = "network";

    // Signing: signature = md5hex(CommUtil::JoinParams(every member but the signature, each as its
    // text, with the time stamp lowered by kSignTimeOffset) + kSignSeparator + sign key). The
    // request itself carries the real time stamp. The sign key is a setting of both sides.
    inline static const std::string kSignatureKey = "sign";
    inline static const std::string kTimestampKey = "ts";
    inline static const std::string kSignSeparator = "&key=";
    static constexpr std::int64_t kSignTimeOffset = 7;
};

}  // namespace Reward
