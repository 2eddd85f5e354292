#pragma once
// The operator's service, for tests and for the operator-stub program: a real HTTP (or HTTPS)
// server on 127.0.0.1 that speaks the reward layer's protocol (reward/base/OperatorApi.h).
//
//   test::OperatorService service;          // listens on a free port at once
//   service.Connect();                      // HttpCmd: base address, cipher key, registered
//   ... post requests, step frames ...
//   service.Requests(OperatorApi::kConfigPath)   // what arrived, bodies deciphered
//   service.Script(OperatorApi::kConfigPath, test::OperatorReply::Status(503), 2);
//
// Answers reach the caller through an engine::HttpClient whose callbacks a frame dispatches: the
// program's own (HttpClient::Main(), dispatched by Engine::Step) or one handed to
// HttpCmd::SetClient. test::StepUntil (FrameStepping.h) steps frames until an answer came.
// HTTPS: Options::https = true, then give CaFile() to that client's SetCaFile.
//
// Routes (POST but the pages; any other path answers 404, every request is recorded either way):
//   kPagesPath + NAME    GET: the web page tests/support/pages/NAME (lower-case letters, digits and
//                        dashes, ending in .html), for the web views
//   kEventsPath          event batches; records are kept once per id (EventRecords())
//   kConfigPath          the remote-configuration answer (tests/support/operator-config.json,
//                        or Options::configFile, or SetAnswer)
//   kSignedPath          checks the MD5 signature with Options::signKey; code 200 or 403
//   kWithdrawStatusPath  withdrawal status of the reward id; code 200
//   kRewardQueryPath     the reward id's state; code 200
//   kAttributionPath     code 1 (not attributed yet) until SetAnswer gives another
// A request whose body came enciphered, or that has no body, is answered enciphered with the
// sealed content type (HttpCmd::kSealedContentValue); a plain body gets plain JSON. Requests are
// recorded when they arrive (before a scripted slow answer goes out).
//
// Threads: the server answers on threads of its own; every member may be called from any thread.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

class TestCertificate;

// One request as the service received it.
struct OperatorRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    // The body as it arrived, and deciphered when it came enciphered.
    std::string rawBody;
    std::string body;
    bool enciphered = false;
    // Set for signed requests: whether the signature matched.
    std::optional<bool> signatureValid;

    // The header's value (names compared without case); empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    // The body as JSON; nullopt when it is not JSON.
    std::optional<nlohmann::json> Json() const;
};

// A scripted answer that replaces a route's normal one.
struct OperatorReply {
    enum class Kind { Answer, Status, Drop, Slow, NotBase64, NotJson, Malformed, NoContentHeader, Sealed };
    Kind kind = Kind::Answer;
    int status = 200;
    std::chrono::milliseconds delay{0};
    nlohmann::json answer;
    std::string pointer;
    nlohmann::json value;

    // This HTTP status with a short JSON error body.
    static OperatorReply Status(int status);
    // The connection is cut after the status line: the transfer fails.
    static OperatorReply Drop();
    // The normal answer, after the delay (a stop of the service cuts the wait short).
    static OperatorReply Slow(std::chrono::milliseconds delay);
    // Sealed content type with a body that is not Base64.
    static OperatorReply NotBase64();
    // A body that is not JSON (enciphered when the request was).
    static OperatorReply NotJson();
    // The normal answer with the member at the JSON pointer (e.g. "/data/interInterval") set to value.
    static OperatorReply Malformed(std::string pointer, nlohmann::json value);
    // This JSON answer instead of the normal one.
    static OperatorReply Answer(nlohmann::json answer);
    // Status 200 and an empty body, with no content header at all.
    static OperatorReply NoContentHeader();
    // The normal answer enciphered with the sealed content type, even for a plain request.
    static OperatorReply Sealed();
};

class OperatorService {
public:
    inline static const std::string kDefaultSignKey = "ringfall-operator-test-key";
    inline static const std::string kPagesPath = "/pages/";

    struct Options {
        bool https = false;
        // 0: a free port.
        int port = 0;
        // The configuration answer; empty: tests/support/operator-config.json.
        std::string configFile;
        std::string signKey = kDefaultSignKey;
        // The host text the cipher key is derived from (HttpCmd::DeriveCipherKey).
        std::string cipherHost = "127.0.0.1";
    };

    OperatorService();
    explicit OperatorService(Options options);
    // Stops the server; scripted slow answers are cut short.
    ~OperatorService();
    OperatorService(const OperatorService&) = delete;
    OperatorService& operator=(const OperatorService&) = delete;

    // Whether it listens (false when the port was taken or the configuration unreadable).
    bool Running() const;
    // Why it does not run.
    const std::string& Error() const { return error_; }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (https for the HTTPS variant), without a trailing slash.
    std::string BaseUrl() const;
    const std::string& CipherHost() const { return options_.cipherHost; }
    const std::string& SignKey() const { return options_.signKey; }
    // HTTPS: the generated certificate, to be given to a client as its CA file. Empty otherwise.
    std::string CaFile() const;

    // Points HttpCmd at this service: base address, cipher key, and the command registered on the
    // hub under both names (when not yet).
    void Connect() const;

    // The next `times` requests to the path get `reply` in place of the normal answer.
    void Script(const std::string& path, OperatorReply reply, int times = 1);
    // The normal answer of a route from now on (enciphered as usual).
    void SetAnswer(const std::string& path, nlohmann::json answer);
    nlohmann::json Answer(const std::string& path) const;

    std::vector<OperatorRequest> Requests() const;
    std::vector<OperatorRequest> Requests(const std::string& path) const;
    std::size_t Count(const std::string& path) const;
    // The event records taken so far, once per record id, in arrival order.
    std::vector<nlohmann::json> EventRecords() const;
    void ClearRequests();

    // Called on the server's thread after each request is recorded.
    void OnRequest(std::function<void(const OperatorRequest&)> listener);

    // The answer of the configuration route when nothing else is given.
    static std::string DefaultConfigFile();

private:
    struct Impl;
    void Handle(OperatorRequest& request, int& status, std::string& body, std::string& contentType,
                bool& drop, std::chrono::milliseconds& delay);
    nlohmann::json NormalAnswer(OperatorRequest& request);
    static void ServePage(const std::string& name, int& status, std::string& body, std::string& contentType);

    Options options_;
    std::string error_;
    int port_ = 0;
    std::unique_ptr<TestCertificate> certificate_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace test
