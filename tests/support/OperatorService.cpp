#include "tests/support/OperatorService.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "reward/base/AesCodec.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "tests/support/TestCertificate.h"

using nlohmann::json;
using Reward::HttpCmd;
using Reward::OperatorApi;

namespace test {

std::string OperatorRequest::Header(std::string_view name) const {
    // Lengths are compared first because strncasecmp looks at name.size() characters at most;
    // without that, asking for Accept would also find Accept-Encoding.
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return {};
}

bool OperatorRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [name](const auto& header) {
        return header.first.size() == name.size() &&
               strncasecmp(header.first.data(), name.data(), name.size()) == 0;
    });
}

// Reads body, which Handle has replaced with the plain text where it could decipher it. Exceptions
// are off, so text that is not JSON gives nullopt instead of a throw.
std::optional<json> OperatorRequest::Json() const {
    json parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

OperatorReply OperatorReply::Status(int status) {
    OperatorReply reply;
    reply.kind = Kind::Status;
    reply.status = status;
    return reply;
}

OperatorReply OperatorReply::Drop() {
    OperatorReply reply;
    reply.kind = Kind::Drop;
    return reply;
}

// The reply itself is the normal one; the delay is waited out in the request handler, and a
// stopping service cuts it short.
OperatorReply OperatorReply::Slow(std::chrono::milliseconds delay) {
    OperatorReply reply;
    reply.kind = Kind::Slow;
    reply.delay = delay;
    return reply;
}

OperatorReply OperatorReply::NotBase64() {
    OperatorReply reply;
    reply.kind = Kind::NotBase64;
    return reply;
}

OperatorReply OperatorReply::NotJson() {
    OperatorReply reply;
    reply.kind = Kind::NotJson;
    return reply;
}

OperatorReply OperatorReply::Malformed(std::string pointer, json value) {
    OperatorReply reply;
    reply.kind = Kind::Malformed;
    reply.pointer = std::move(pointer);
    reply.value = std::move(value);
    return reply;
}

// Replaces NormalAnswer for this request altogether, so event records are not stored and the
// signature is not checked.
OperatorReply OperatorReply::Answer(json answer) {
    OperatorReply reply;
    reply.kind = Kind::Answer;
    reply.answer = std::move(answer);
    return reply;
}

OperatorReply OperatorReply::NoContentHeader() {
    OperatorReply reply;
    reply.kind = Kind::NoContentHeader;
    return reply;
}

OperatorReply OperatorReply::Sealed() {
    OperatorReply reply;
    reply.kind = Kind::Sealed;
    return reply;
}

namespace {

struct ScriptEntry {
    OperatorReply reply;
    int left = 0;
};

json Envelope(int code, const std::string& message, json data = json::object()) {
    return json{{OperatorApi::kCodeKey, code},
                {OperatorApi::kMessageKey, message},
                {OperatorApi::kDataKey, std::move(data)}};
}

// A quick filter before deciphering: JSON text such as {"a":1} fails on its braces and quotes, and
// a match still has to decipher before it counts as enciphered.
bool LooksLikeBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; });
}

// A member as the signer writes it into the joined text.
std::string SignText(const json& value) {
    // Strings go in without the quotes dump would add: "abc" is written as abc, and the number 5
    // as 5.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

struct OperatorService::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // Guards the members below it, which server threads fill or read while the test thread uses
    // them.
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<OperatorRequest> requests;
    std::map<std::string, std::deque<ScriptEntry>> scripts;
    std::map<std::string, json> answers;
    std::vector<json> eventRecords;
    // Ids are kept as JSON text, so the number 1 and the string "1" are different records.
    std::set<std::string> eventIds;
    std::function<void(const OperatorRequest&)> listener;
};

std::string OperatorService::DefaultConfigFile() {
    return std::string(RINGFALL_SOURCE_DIR) + "/tests/support/operator-config.json";
}

OperatorService::OperatorService() : OperatorService(Options{}) {}

OperatorService::OperatorService(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    const std::string configFile = options_.configFile.empty() ? DefaultConfigFile() : options_.configFile;
    json config = json::parse(ReadFile(configFile), nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        // Setup failures do not throw: the object is still constructed, with error_ set and
        // Running false.
        error_ = "the configuration " + configFile + " is missing or not a JSON object";
        return;
    }
    impl_->answers[OperatorApi::kConfigPath] = std::move(config);
    impl_->answers[OperatorApi::kAttributionPath] = Envelope(1, "not attributed yet");

    if (options_.https) {
        certificate_ = std::make_unique<TestCertificate>();
        if (!certificate_->Valid()) {
            error_ = "no certificate could be made";
            return;
        }
        impl_->server = std::make_unique<httplib::SSLServer>(certificate_->Cert(), certificate_->Key());
    } else {
        impl_->server = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *impl_->server;
    if (!server.is_valid()) {
        error_ = "the server could not be set up";
        return;
    }
    // Runs on the server's threads and holds this, so the destructor has to join them before Impl
    // goes.
    auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        OperatorRequest request;
        request.method = in.method;
        request.path = in.path;
        for (const auto& [name, value] : in.headers) request.headers.emplace_back(name, value);
        request.rawBody = in.body;
        request.body = in.body;
        int status = 200;
        std::string body;
        std::string contentType;
        bool drop = false;
        std::chrono::milliseconds delay{0};
        // Called without the lock, because Handle and NormalAnswer take the same mutex themselves
        // and it is not recursive.
        Handle(request, status, body, contentType, drop, delay);
        std::function<void(const OperatorRequest&)> listener;
        {
            std::lock_guard lock(impl_->mutex);
            // Recorded after Handle, so the copy has the plain body and the signature result, and
            // before the reply goes out, so a client that has its reply finds the request counted.
            impl_->requests.push_back(request);
            listener = impl_->listener;
        }
        // Called on a copy outside the lock, so the listener may itself call Script, Count or
        // other methods that lock.
        if (listener) listener(request);
        if (delay.count() > 0) {
            std::unique_lock lock(impl_->mutex);
            // The wait lets go of the mutex, and the predicate ends it early on a stop, even one
            // signalled before the wait began.
            impl_->stopped.wait_for(lock, delay, [this] { return impl_->stopping; });
        }
        out.status = status;
        if (drop) {
            // Headers go out, then the provider gives up: the client sees a cut transfer.
            out.set_chunked_content_provider("application/json",
                                             [](std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (!contentType.empty()) out.set_content(body, contentType);
    };
    server.Post(R"(/.*)", handler);
    server.Get(R"(/.*)", handler);
    server.set_keep_alive_max_count(1);

    if (options_.port == 0) {
        port_ = server.bind_to_any_port("127.0.0.1");
    } else {
        // bind_to_port gives a bool; mapping failure to -1 lets one check serve both ways of
        // binding.
        port_ = server.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        port_ = 0;
        error_ = "could not listen on 127.0.0.1" + (options_.port ? ":" + std::to_string(options_.port) : "");
        return;
    }
    // The reference stays valid for the thread's whole run, since Impl owns the server and the
    // destructor joins before the reset.
    impl_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the loop runs would be missed and the join would hang: wait for the loop.
    for (int i = 0; i < 5000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

OperatorService::~OperatorService() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the lock so that a handler between testing the predicate and falling asleep
        // cannot miss the notification.
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    // The delayed handlers have been woken first, otherwise the join would wait out their delays.
    // The server is null when the constructor gave up early.
    if (impl_->server) impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->server.reset();
}

bool OperatorService::Running() const {
    return error_.empty() && port_ > 0;
}

std::string OperatorService::BaseUrl() const {
    return std::string(options_.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string OperatorService::CaFile() const {
    return certificate_ ? certificate_->CertFile() : std::string();
}

void OperatorService::Connect() const {
    // HttpCmd's settings are static, so connecting a second service redirects later calls to it;
    // the command itself is registered once.
    HttpCmd::BaseUrl = BaseUrl();
    HttpCmd::SetCipherKey(options_.cipherHost);
    if (!Reward::AppFacade::HasCommand(Reward::BaseEventNames::HttpPost)) HttpCmd::Register();
}

void OperatorService::Script(const std::string& path, OperatorReply reply, int times) {
    if (times <= 0) return;
    std::lock_guard lock(impl_->mutex);
    // Entries for a path are used up in order: Status(500) with times 2 and then Drop() with times
    // 1 gives two failures, one cut reply and after that the normal answer.
    impl_->scripts[path].push_back(ScriptEntry{std::move(reply), times});
}

void OperatorService::SetAnswer(const std::string& path, json answer) {
    std::lock_guard lock(impl_->mutex);
    // A stored JSON null makes the path answer 404, as Handle treats null as no route.
    impl_->answers[path] = std::move(answer);
}

json OperatorService::Answer(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->answers.find(path);
    return found == impl_->answers.end() ? json() : found->second;
}

std::vector<OperatorRequest> OperatorService::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::vector<OperatorRequest> OperatorService::Requests(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<OperatorRequest> found;
    for (const OperatorRequest& request : impl_->requests)
        if (request.path == path) found.push_back(request);
    return found;
}

std::size_t OperatorService::Count(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<std::size_t>(
        std::count_if(impl_->requests.begin(), impl_->requests.end(),
                      [&path](const OperatorRequest& request) { return request.path == path; }));
}

std::vector<json> OperatorService::EventRecords() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->eventRecords;
}

void OperatorService::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    // Event records and their ids stay, so a record sent again after this still counts as taken
    // before.
    impl_->requests.clear();
}

void OperatorService::OnRequest(std::function<void(const OperatorRequest&)> listener) {
    std::lock_guard lock(impl_->mutex);
    impl_->listener = std::move(listener);
}

// First does the route's own work, storing events or checking the signature, and then prefers an
// answer set for the path over the built reply. The 400 and 403 returns come before that lookup,
// so a set answer does not hide them.
json OperatorService::NormalAnswer(OperatorRequest& request) {
    const std::optional<json> body = request.Json();
    auto member = [&body](const std::string& key) -> json {
        if (!body || !body->is_object() || !body->contains(key)) return json();
        return (*body)[key];
    };
    json fallback;
    if (request.path == OperatorApi::kEventsPath) {
        const json records = member(OperatorApi::kRecordsKey);
        if (!records.is_array()) return Envelope(400, "no records");
        int taken = 0;
        // Held to the end of this branch only; the lock near the end takes the same mutex, which
        // one thread must not lock twice.
        std::lock_guard lock(impl_->mutex);
        for (const json& record : records) {
            if (!record.is_object() || !record.contains(OperatorApi::kRecordIdKey)) continue;
            // Batches are re-sent after a failure: a record already taken is not taken again.
            if (!impl_->eventIds.insert(record[OperatorApi::kRecordIdKey].dump()).second) continue;
            impl_->eventRecords.push_back(record);
            ++taken;
        }
        // Counts new records alone: a batch of three with one sent before answers taken 2.
        fallback = Envelope(OperatorApi::kCodeOk, "ok", json{{"taken", taken}});
    } else if (request.path == OperatorApi::kSignedPath) {
        bool valid = false;
        if (body && body->is_object() && member(OperatorApi::kSignatureKey).is_string() &&
            member(OperatorApi::kTimestampKey).is_number_integer()) {
            std::vector<std::pair<std::string, std::string>> params;
            for (const auto& [key, value] : body->items()) {
                if (key == OperatorApi::kSignatureKey) continue;
                if (key == OperatorApi::kTimestampKey) {
                    // The body carries the timestamp with kSignTimeOffset added, while the
                    // signature covers it without.
                    params.emplace_back(
                        key, std::to_string(value.get<std::int64_t>() - OperatorApi::kSignTimeOffset));
                } else {
                    params.emplace_back(key, SignText(value));
                }
            }
            const std::string expected = Reward::CommUtil::Md5Hex(
                Reward::CommUtil::JoinParams(params) + OperatorApi::kSignSeparator + options_.signKey);
            valid = expected == member(OperatorApi::kSignatureKey).get<std::string>();
        }
        // Noted on the request itself, which the handler records later, so a test can see why a
        // call was refused.
        request.signatureValid = valid;
        if (!valid) return Envelope(403, "bad signature");
        fallback = Envelope(
            OperatorApi::kCodeOk, "ok",
            json{{OperatorApi::kRewardIdKey, member(OperatorApi::kRewardIdKey)}, {"status", "accepted"}});
    } else if (request.path == OperatorApi::kWithdrawStatusPath) {
        fallback = Envelope(
            OperatorApi::kCodeOk, "ok",
            json{{OperatorApi::kRewardIdKey, member(OperatorApi::kRewardIdKey)}, {"status", "pending"}});
    } else if (request.path == OperatorApi::kRewardQueryPath) {
        fallback = Envelope(
            OperatorApi::kCodeOk, "ok",
            json{{OperatorApi::kRewardIdKey, member(OperatorApi::kRewardIdKey)}, {"status", "paid"}});
    }
    std::lock_guard lock(impl_->mutex);
    const auto given = impl_->answers.find(request.path);
    return given != impl_->answers.end() ? given->second : fallback;
}

void OperatorService::ServePage(const std::string& name, int& status, std::string& body,
                                std::string& contentType) {
    // Only plain names of the pages folder: no way out of it.
    static const std::regex kPageName("[a-z0-9-]+\\.html");
    std::ifstream file;
    if (std::regex_match(name, kPageName))
        file.open(std::string(RINGFALL_SOURCE_DIR) + "/tests/support/pages/" + name, std::ios::binary);
    if (!file) {
        status = 404;
        body = "no such page";
        contentType = "text/plain";
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    status = 200;
    body = content.str();
    contentType = "text/html; charset=utf-8";
}

void OperatorService::Handle(OperatorRequest& request, int& status, std::string& body,
                             std::string& contentType, bool& drop, std::chrono::milliseconds& delay) {
    // Pages go out before any script is looked up and are not sealed, so Script has no effect on
    // them.
    if (request.method == "GET" && request.path.rfind(kPagesPath, 0) == 0) {
        ServePage(request.path.substr(kPagesPath.size()), status, body, contentType);
        return;
    }
    const std::string key = HttpCmd::DeriveCipherKey(options_.cipherHost);
    if (LooksLikeBase64(request.rawBody)) {
        // If deciphering fails the text is taken as plain, and the reply goes out plain too unless
        // a script seals it.
        if (std::optional<std::string> plain = Reward::AesCodec::Decipher(request.rawBody, key, key)) {
            request.body = std::move(*plain);
            request.enciphered = true;
        }
    }

    std::optional<OperatorReply> scripted;
    {
        std::lock_guard lock(impl_->mutex);
        auto found = impl_->scripts.find(request.path);
        if (found != impl_->scripts.end() && !found->second.empty()) {
            ScriptEntry& entry = found->second.front();
            scripted = entry.reply;
            // With left at 2 the entry drops to 1 and stays; the next request takes it to 0 and
            // removes it. The reply was copied above because the reference dies with the entry.
            if (--entry.left <= 0) found->second.pop_front();
        }
    }
    using Kind = OperatorReply::Kind;
    const Kind kind = scripted ? scripted->kind : Kind::Answer;
    // Without a body there is no telling whether the caller set the request flag: the sealed
    // content type makes the client decipher either way.
    bool seal = request.enciphered || request.rawBody.empty();

    if (kind == Kind::Status) {
        status = scripted->status;
        body = Envelope(scripted->status, "scripted failure").dump();
        contentType = HttpCmd::kContentValue;
        return;
    }
    if (kind == Kind::Drop) {
        drop = true;
        return;
    }
    if (kind == Kind::NoContentHeader) return;
    if (kind == Kind::NotBase64) {
        body = "%% this is not base64 %%";
        contentType = HttpCmd::kSealedContentValue;
        return;
    }
    if (kind == Kind::Slow) delay = scripted->delay;
    if (kind == Kind::Sealed) seal = true;

    json answer;
    std::string text;
    if (kind == Kind::NotJson) {
        // Goes through the sealing below like a proper answer, so a client that deciphers it still
        // fails at the JSON parse.
        text = "this is not JSON {";
    } else {
        answer = scripted && kind == Kind::Answer ? scripted->answer : NormalAnswer(request);
        if (answer.is_null()) {
            status = 404;
            answer = Envelope(404, "no such route");
        }
        // A non-const lookup creates what is absent, so the pointer /extra adds a member extra
        // when the answer has none.
        if (kind == Kind::Malformed) answer[json::json_pointer(scripted->pointer)] = scripted->value;
        text = answer.dump();
    }
    if (seal) {
        body = Reward::AesCodec::Encipher(text, key, key).value_or(std::string());
        contentType = HttpCmd::kSealedContentValue;
    } else {
        body = std::move(text);
        contentType = HttpCmd::kContentValue;
    }
}

}  // namespace test
