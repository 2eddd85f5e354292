#include "reward/base/HttpCmd.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpClient.h"
#include "reward/base/AesCodec.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/OperatorApi.h"

namespace Reward {
namespace {

constexpr std::size_t kCipherKeyLength = 16;

std::string& Key() {
    static std::string key = HttpCmd::DeriveCipherKey("localhost");
    return key;
}

engine::HttpClient*& Client() {
    static engine::HttpClient* client = nullptr;
    return client;
}

// Values from the profile or the debug board must not end a header line early.
std::string HeaderValue(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return text;
}

engine::HttpHeaders HeadersFor(const std::string& path) {
    engine::HttpHeaders headers = {
        {HttpCmd::kContentHeader, HttpCmd::kContentValue},
        {HttpCmd::kPackageHeader, HeaderValue(DeviceProfile::RequestTag())},
        {HttpCmd::kVersionHeader, HeaderValue(DeviceProfile::VersionName())},
        {HttpCmd::kSimOperatorHeader, HeaderValue(DeviceProfile::SimOperator())},
        {HttpCmd::kClientHeader, HttpCmd::kClientValue},
    };
    if (path == OperatorApi::kAttributionPath) {
        headers.emplace_back(HttpCmd::kDeviceIdHeader, HeaderValue(DeviceProfile::DeviceId()));
        headers.emplace_back(HttpCmd::kSimCountryHeader, HeaderValue(DeviceProfile::SimCountry()));
    }
    return headers;
}

std::string HeaderOf(const engine::HttpHeaders& headers, const std::string& name) {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

ArgsPtr MakeReply(RequestResult result, std::string body, const std::optional<std::string>& tag, long status,
                  std::string message) {
    ArgsPtr reply = Args::New();
    reply->Set(HttpCmd::kResultKey, result);
    reply->Set(HttpCmd::kDataKey, std::move(body));
    if (tag) {
        reply->Set(HttpCmd::kTagKey, *tag);
    } else {
        reply->SetNull(HttpCmd::kTagKey);
    }
    reply->Set(HttpCmd::kStatusKey, static_cast<int>(status));
    reply->Set(HttpCmd::kMessageKey, std::move(message));
    return reply;
}

engine::Routine AnswerNextFrame(ArgsHandler callback, ArgsPtr reply) {
    co_await engine::WaitForNextFrame{};
    callback(std::move(reply));
}

// Answers a request that was never sent, on a later frame like every other answer.
void AnswerUnsent(const ArgsHandler& callback, RequestResult result, const std::optional<std::string>& tag,
                  const std::string& why) {
    if (!callback) return;
    ArgsPtr reply = MakeReply(result, HttpCmd::kInitialText, tag, 0, why);
    if (!AppFacade::StartRoutine(AnswerNextFrame(callback, reply))) callback(reply);
}

// The text under the key; nullopt when absent, null or not a text.
std::optional<std::string> TextAt(const Args& args, const std::string& key) {
    for (const Args::Entry& entry : args) {
        if (entry.key != key) continue;
        if (const auto* text = std::any_cast<std::string>(&entry.value)) return *text;
        return std::nullopt;
    }
    return std::nullopt;
}

// The body as text: a string as it stands, an Args or JSON value written as JSON.
std::optional<std::string> BodyText(const Args& args) {
    if (std::optional<std::string> text = TextAt(args, HttpCmd::kBodyKey)) return text;
    try {
        if (ArgsPtr record = args.Get<ArgsPtr>(HttpCmd::kBodyKey)) return record->ToJson();
        return std::nullopt;
    } catch (const InvalidCastError&) {
    }
    try {
        return args.Get<engine::Json>(HttpCmd::kBodyKey)
            .dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    } catch (const InvalidCastError&) {
    }
    try {
        return args.Get<nlohmann::ordered_json>(HttpCmd::kBodyKey)
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const InvalidCastError&) {
    }
    return std::nullopt;
}

std::optional<double> TimeoutOf(const Args& args) {
    if (!args.Has(HttpCmd::kTimeoutKey)) return std::nullopt;
    std::optional<double> seconds;
    try {
        seconds = args.Get<int>(HttpCmd::kTimeoutKey);
    } catch (const InvalidCastError&) {
        try {
            seconds = args.Get<float>(HttpCmd::kTimeoutKey);
        } catch (const InvalidCastError&) {
            try {
                seconds = args.Get<double>(HttpCmd::kTimeoutKey);
            } catch (const InvalidCastError&) {
            }
        }
    }
    if (!seconds || !(*seconds > 0) || !std::isfinite(*seconds)) return std::nullopt;
    return seconds;
}

RequestResult ResultOf(const engine::HttpResponse& response) {
    if (response.ok) return RequestResult::Success;
    // A status outside 2xx is the server's answer; no status, or a 2xx cut short, is the transport's.
    if (response.status >= 100 && (response.status < 200 || response.status >= 300))
        return RequestResult::ProtocolError;
    return RequestResult::ConnectionError;
}

}  // namespace

std::string HttpCmd::DeriveCipherKey(const std::string& host) {
    return engine::Crypto::Md5Hex(host).substr(0, kCipherKeyLength);
}

void HttpCmd::SetCipherKey(const std::string& host) {
    Key() = DeriveCipherKey(host);
}

const std::string& HttpCmd::CipherKey() {
    return Key();
}

void HttpCmd::Register() {
    AppFacade::RegisterCommand<HttpCmd>(BaseEventNames::HttpPost);
    AppFacade::RegisterCommand<HttpCmd>(BaseEventNames::HttpRequest);
}

void HttpCmd::SetClient(engine::HttpClient* client) {
    Client() = client;
}

void HttpCmd::Reset() {
    BaseUrl.clear();
    Key() = DeriveCipherKey("localhost");
    Client() = nullptr;
}

void HttpCmd::Exe(ArgsPtr args, std::string cmd) {
    const bool post = cmd == BaseEventNames::HttpPost;
    if (!post && cmd != BaseEventNames::HttpRequest) return;
    const Args empty;
    const Args& request = args ? *args : empty;
    const ArgsHandler callback = request.Callback;

    std::optional<std::string> tag = TextAt(request, kTagKey);
    if (request.Has(kTagKey) && !tag) CommUtil::Log("HttpCmd: the tag is not a text; answering without one");

    // Ad-free: nothing goes out, and the caller still gets its one answer.
    if (DeviceProfile::IsVipActive()) {
        CommUtil::Log("HttpCmd: ad-free state, request not sent");
        return AnswerUnsent(callback, RequestResult::ConnectionError, tag, "ad-free state");
    }

    if (BaseUrl.empty()) {
        // No service configured: the layer runs on its defaults; said once, not per request.
        static bool told = false;
        if (!told) CommUtil::Log("HttpCmd: no service address; requests are answered ConnectionError");
        told = true;
        return AnswerUnsent(callback, RequestResult::ConnectionError, tag, "no service address");
    }

    const std::optional<std::string> pathText = TextAt(request, kPathKey);
    if (!pathText) {
        CommUtil::Log("HttpCmd: a request without a path is not sent");
        return AnswerUnsent(callback, RequestResult::DataProcessingError, tag, "no path");
    }
    const std::string& path = *pathText;

    const bool sealed = request.Has(kFlagKey);
    std::string body;
    if (request.Has(kBodyKey)) {
        std::optional<std::string> text = BodyText(request);
        if (text && sealed) text = AesCodec::Encipher(*text, Key(), Key());
        if (!text) {
            CommUtil::Log("HttpCmd: " + path + ": the body cannot be sent");
            return AnswerUnsent(callback, RequestResult::DataProcessingError, tag, "body cannot be sent");
        }
        body = std::move(*text);
    }
    if (!post && !body.empty()) {
        CommUtil::Log("HttpCmd: " + path + ": a body is not sent with a plain request");
        body.clear();
    }

    engine::HttpRequest http;
    http.method = post ? "POST" : "GET";
    http.url = BaseUrl + path;
    http.headers = HeadersFor(path);
    http.body = std::move(body);
    http.timeoutSeconds = TimeoutOf(request).value_or(kDefaultTimeoutSeconds);
    // CommUtil::ByPassCA is a debug flag only: certificate checks stay on.

    // The answer belongs to the hub it was asked on: when that hub is gone, so is whoever waits.
    const engine::Ref<AppFacade> hub(AppFacade::Instance());
    engine::HttpClient& client = Client() ? *Client() : engine::HttpClient::Main();
    client.Send(std::move(http), [path, tag, sealed, callback, hub](const engine::HttpResponse& response) {
        if (!hub || hub->IsDestroyRequested()) return;
        RequestResult result = ResultOf(response);
        std::string text = kInitialText;
        std::string message = response.error;
        if (result == RequestResult::Success) {
            const bool markedSealed =
                HeaderOf(response.headers, kContentHeader).find(kSealedMarker) != std::string::npos;
            if (markedSealed || sealed) {
                if (std::optional<std::string> plain = AesCodec::Decipher(response.body, Key(), Key())) {
                    text = std::move(*plain);
                } else {
                    result = RequestResult::DataProcessingError;
                    message = "the answer does not decipher";
                }
            } else {
                text = response.body;
            }
        }
        if (result != RequestResult::Success) {
            CommUtil::Log("HttpCmd: " + path + " failed: " + std::string(RequestResultName(result)) +
                          ", status " + std::to_string(response.status) + ", " + message);
        }
        if (callback) callback(MakeReply(result, std::move(text), tag, response.status, std::move(message)));
    });
}

std::string_view RequestResultName(RequestResult result) {
    switch (result) {
        case RequestResult::InProgress:
            return "InProgress";
        case RequestResult::Success:
            return "Success";
        case RequestResult::ConnectionError:
            return "ConnectionError";
        case RequestResult::ProtocolError:
            return "ProtocolError";
        case RequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Reward
