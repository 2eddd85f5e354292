#pragma once
// The base library's one channel to the operator's service: a command posted on the hub under
// BaseEventNames::HttpPost (or HttpRequest) with an Args naming the path, an optional body, tag and
// request flag, and a callback. Every caller with a callback is answered exactly once, on the main
// thread and never from inside its own emit, with an Args holding the result, body and tag.
#include <string>
#include <string_view>

#include "reward/base/Args.h"
#include "reward/base/CommandBase.h"

namespace engine {
class HttpClient;
}

namespace Reward {

enum class RequestResult : int {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
};

std::string_view RequestResultName(RequestResult result);

class HttpCmd final : public CommandBase {
public:
    // Request keys.
    inline static const std::string kPathKey = "path";
    inline static const std::string kTagKey = "tag";
    // A string, an Args, or a JSON value (written as JSON text).
    inline static const std::string kBodyKey = "body";
    // Present (whatever its value): the body is enciphered and the answer deciphered.
    inline static const std::string kFlagKey = "sealed";
    // Optional time-out of this request in seconds (int or float); 30 s without it.
    inline static const std::string kTimeoutKey = "timeout";

    // Reply keys: the RequestResult, the (deciphered) body, the tag (null when none was given),
    // the HTTP status (0 without an answer) and the failure's text (empty on success).
    inline static const std::string kResultKey = "result";
    inline static const std::string kDataKey = "data";
    inline static const std::string kStatusKey = "status";
    inline static const std::string kMessageKey = "message";
    // The body of a reply that has none.
    inline static const std::string kInitialText = "";

    static constexpr double kDefaultTimeoutSeconds = 30;

    // The content header every request carries; an answer whose content header holds the marker
    // is deciphered even when the request was not.
    inline static const std::string kContentHeader = "Content-Type";
    inline static const std::string kContentValue = "application/json";
    inline static const std::string kSealedMarker = "x-sealed";
    // The sealed answer's content type, as the service sends it.
    inline static const std::string kSealedContentValue = "application/x-sealed";
    inline static const std::string kPackageHeader = "X-Package";
    inline static const std::string kVersionHeader = "X-Version";
    inline static const std::string kSimOperatorHeader = "X-Sim-Operator";
    inline static const std::string kClientHeader = "X-Client";
    inline static const std::string kClientValue = "ringfall";
    // Sent on the attribution poll only (the extended set).
    inline static const std::string kDeviceIdHeader = "X-Device-Id";
    inline static const std::string kSimCountryHeader = "X-Sim-Country";

    // The service's address; a request goes to BaseUrl + path, joined with no separator.
    inline static std::string BaseUrl;

    // The cipher key becomes DeriveCipherKey(host); it is key and IV at once, as the service
    // expects. It only hides the bodies from casual reading and is no secrecy: the configured
    // service address is HTTPS.
    static void SetCipherKey(const std::string& host);
    // The first 16 lower-case hex digits of the MD5 of the host text.
    static std::string DeriveCipherKey(const std::string& host);
    static const std::string& CipherKey();

    // Registers the command on the hub under both HTTP command names.
    static void Register();
    // Requests go through this client; null is the program's own (tests hand in theirs).
    static void SetClient(engine::HttpClient* client);
    // Base address, cipher key and client back to their first state (tests).
    static void Reset();

    void Exe(ArgsPtr args, std::string cmd) override;
};

}  // namespace Reward
