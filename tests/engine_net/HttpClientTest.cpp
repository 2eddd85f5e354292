/*
 * Runs HttpClient against a real HTTP server on the loopback address, started afresh for each test
 * by the fixture. A test sends a request and then calls DispatchCompleted, usually through Fetch,
 * because callbacks run there and not when a transfer ends. Route handlers run on threads of the
 * server, so counters and flags they share with a test are atomic or guarded by a mutex. TearDown
 * has to release handlers that are still waiting before it destroys the server, which joins them.
 */
#include "engine/platform/HttpClient.h"

#include "engine_net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

using Clock = std::chrono::steady_clock;
// Upper bound for the waits in these tests, reached only when something goes wrong. It must stay
// above the request timeouts passed through Fetch (up to 2 seconds), or Fetch would give up before
// the client reports its own timeout.
constexpr auto kDeadline = std::chrono::seconds(10);

// Header names compare without regard to case. The sizes are compared first because strncasecmp
// looks at name.size() characters only, and would otherwise match a longer name with the same
// beginning. The first match wins, and a missing header looks the same as an empty one.
std::string HeaderValue(const HttpResponse& response, std::string_view name) {
    for (const auto& [key, value] : response.headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return {};
}

// Runs frames until `done` holds or the deadline passes.
bool DispatchUntil(HttpClient& client, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + kDeadline;
    // The condition is tested before the clock, so a result that arrives during the last sleep
    // still counts.
    while (!done()) {
        if (Clock::now() > deadline) return false;
        client.DispatchCompleted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Unlike DispatchUntil this never calls DispatchCompleted, so a finished transfer stays pending
// and can be counted by the condition.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + kDeadline;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Owns the server with its routes and the signal that holds /hang open. Tests add routes of their
// own to server_ where they need them.
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<test_http::LocalHttpServer>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server without a port.
        ASSERT_GT(server_->Port(), 0);
        // Answers "METHOD:body", so POST with score=12 gives "POST:score=12" and a GET without a
        // body gives "GET:". Two request headers come back under other names, which shows what
        // really went over the wire.
        const auto echo = [](const test_http::Request& request) {
            return test_http::Reply{200,
                                    {{"X-Echo-Token", request.Header("X-Token")},
                                     {"X-Echo-Type", request.Header("Content-Type")}},
                                    request.method + ":" + request.body};
        };
        for (const char* method : {"GET", "POST", "PUT", "DELETE"}) server_->Route(method, "/echo", echo);
        server_->Route("GET", "/hang", [this](const test_http::Request&) {
            // Counted before the wait, so a test can tell that the request has reached the server
            // while no answer is on its way yet.
            ++hangsEntered_;
            std::unique_lock lock(releaseMutex_);
            // The predicate covers spurious wake-ups and a release that came before this wait. The
            // time limit ends the handler even if nobody releases it.
            releaseSignal_.wait_for(lock, kDeadline, [this] { return released_; });
            return test_http::Reply{200, {}, "late"};
        });
        // Builds a handler for a target. The location is captured by value because the handler
        // outlives this call.
        const auto redirect = [](std::string location) {
            return [location](const test_http::Request&) {
                return test_http::Reply{302, {{"Location", location}}, ""};
            };
        };
        server_->Route("GET", "/redirect", redirect("/echo"));
        server_->Route("GET", "/loop", redirect("/loop"));
        server_->Route("GET", "/to-file", redirect("file:///etc/passwd"));
        server_->Route("GET", "/large", [](const test_http::Request&) {
            return test_http::Reply{200, {}, std::string(4096, 'x')};
        });
        server_->Route("GET", "/large-chunked", [](const test_http::Request&) {
            return test_http::Reply{200, {}, std::string(4096, 'y'), true};
        });
    }

    void TearDown() override {
        {
            // The flag changes under the mutex. Otherwise a handler could test it, miss the
            // notification just before going to sleep, and hold up the join until kDeadline has
            // passed.
            std::lock_guard lock(releaseMutex_);
            released_ = true;
        }
        releaseSignal_.notify_all();
        // Joins the handler threads while the release signal still exists.
        server_.reset();
    }

    // The path must bring its own leading slash. The numeric address avoids any name lookup.
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(server_->Port()) + std::string(path);
    }

    // Sends and runs frames until the callback has run.
    std::optional<HttpResponse> Fetch(HttpClient& client, HttpRequest request) {
        std::optional<HttpResponse> result;
        client.Send(std::move(request), [&result](const HttpResponse& response) { result = response; });
        if (!DispatchUntil(client, [&result] { return result.has_value(); }))
            ADD_FAILURE() << "no response in time";
        // Empty after a timeout, so callers assert has_value() before they dereference it. The
        // failure above is non-fatal because gtest allows fatal assertions only in functions
        // returning void.
        return result;
    }

    std::atomic<int> hangsEntered_{0};
    std::mutex releaseMutex_;
    std::condition_variable releaseSignal_;
    // Guarded by releaseMutex_.
    bool released_ = false;
    // Declared last and so destroyed first, before the mutex and the condition variable its
    // handlers use.
    std::unique_ptr<test_http::LocalHttpServer> server_;
};

TEST_F(HttpClientTest, MethodsEchoBodyAndHeaders) {
    struct Case {
        std::string method;
        std::string body;
    };
    const Case cases[] = {
        {"GET", ""}, {"POST", R"({"score":12})"}, {"POST", ""}, {"PUT", "put body"}, {"DELETE", ""}};
    HttpClient client;
    for (const Case& c : cases) {
        HttpRequest request;
        request.method = c.method;
        request.url = Url("/echo");
        request.body = c.body;
        request.headers = {{"X-Token", "token-1"}, {"Content-Type", "application/json"}};
        const auto response = Fetch(client, request);
        ASSERT_TRUE(response.has_value()) << c.method;
        EXPECT_TRUE(response->ok) << c.method << ": " << response->error;
        EXPECT_EQ(response->status, 200) << c.method;
        EXPECT_EQ(response->body, c.method + ":" + c.body) << c.method;
        EXPECT_TRUE(response->error.empty()) << c.method;
        EXPECT_EQ(HeaderValue(*response, "X-Echo-Token"), "token-1") << c.method;
        EXPECT_EQ(HeaderValue(*response, "X-Echo-Type"), "application/json") << c.method;
    }
}

TEST_F(HttpClientTest, NotFoundIsNotOkAndKeepsTheStatus) {
    HttpClient client;
    // Fields not named in the braces keep their defaults. A 404 counts as a failure but keeps its
    // status, unlike the transport errors further down, which report status 0.
    const auto response = Fetch(client, {.url = Url("/missing")});
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 404);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(HttpClientTest, SlowServerTimesOut) {
    HttpClient client;
    // The handler holds its answer for up to 10 seconds, so the limit of 0.3 seconds runs out
    // first and no status line ever arrives.
    const auto response = Fetch(client, {.url = Url("/hang"), .timeoutSeconds = 0.3});
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 0);
    EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
}

TEST_F(HttpClientTest, RefusedConnectionIsAnError) {
    // A bound socket that never listens refuses connections for as long as it stays open.
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    // Zero-initialised, so sin_port is 0 and the system picks a free port. getsockname then reads
    // back which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // The port is stored in network byte order and must be converted before it goes into the URL.
    const int closedPort = ntohs(address.sin_port);

    HttpClient client;
    const auto response =
        Fetch(client, {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/", .timeoutSeconds = 2});
    ::close(socketFd);
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->status, 0);
    EXPECT_FALSE(response->error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    HttpClient client;
    // The schemes are tried in both cases and, in the last row, as the target of a redirect: that
    // request starts as permitted http and must still not end up at a file.
    const std::string cases[] = {
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "ftp://127.0.0.1:" + std::to_string(server_->Port()) + "/",
        "gopher://127.0.0.1/",
        "not a url",
        "",
        Url("/to-file"),
    };
    for (const std::string& url : cases) {
        const auto response = Fetch(client, {.url = url});
        ASSERT_TRUE(response.has_value()) << url;
        EXPECT_FALSE(response->ok) << url;
        EXPECT_FALSE(response->error.empty()) << url;
        // "root:" is how a passwd file usually begins. Finding it would mean that a local file was
        // read into the response.
        EXPECT_EQ(response->body.find("root:"), std::string::npos) << url;
    }
}

TEST_F(HttpClientTest, HttpsIsNeverDowngraded) {
    // The local server speaks plain HTTP, so a TLS handshake with it must fail, with the system's
    // certificates and with a configured CA file that does not exist alike.
    HttpClient client;
    // The same port and path answer 200 over plain http, so an ok response here would mean that
    // the client had silently dropped TLS.
    const std::string url = "https://127.0.0.1:" + std::to_string(server_->Port()) + "/echo";
    for (const char* caFile : {"", "/nonexistent/ca.pem"}) {
        client.SetCaFile(caFile);
        const auto response = Fetch(client, {.url = url, .timeoutSeconds = 2});
        ASSERT_TRUE(response.has_value()) << "CA file \"" << caFile << "\"";
        EXPECT_FALSE(response->ok) << "CA file \"" << caFile << "\"";
        EXPECT_FALSE(response->error.empty()) << "CA file \"" << caFile << "\"";
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToALimit) {
    HttpClient client;
    const auto followed = Fetch(client, {.url = Url("/redirect")});
    ASSERT_TRUE(followed.has_value());
    EXPECT_TRUE(followed->ok) << followed->error;
    EXPECT_EQ(followed->body, "GET:");
    // The 302 reply had a Location of "/echo". An empty value shows that its headers were not
    // merged into the final ones.
    EXPECT_EQ(HeaderValue(*followed, "Location"), "") << "headers are those of the final response";

    // This route redirects to itself, so the chain ends only when the client gives up. The exact
    // number of hops is left open.
    const auto loop = Fetch(client, {.url = Url("/loop")});
    ASSERT_TRUE(loop.has_value());
    EXPECT_FALSE(loop->ok);
    EXPECT_FALSE(loop->error.empty());
}

TEST_F(HttpClientTest, RedirectsStayWithinTheOriginOrGoToHttps) {
    // A second server is another origin; plain http to it must never be followed.
    test_http::LocalHttpServer other;
    ASSERT_GT(other.Port(), 0);
    std::atomic<int> otherHits{0};
    const auto count = [&otherHits](const test_http::Request& request) {
        ++otherHits;
        return test_http::Reply{
            200, {}, request.method + ":" + request.body + ":" + request.Header("X-Token")};
    };
    for (const char* method : {"GET", "POST"}) other.Route(method, "/echo", count);
    // Host and scheme equal those of server_, and the port alone makes it another origin. The
    // query carries a marker word that must not turn up in the error text.
    const std::string away = "http://127.0.0.1:" + std::to_string(other.Port()) + "/echo?token=secret";
    const auto redirect = [](int status, std::string location) {
        return [status, location](const test_http::Request&) {
            return test_http::Reply{status, {{"Location", location}}, ""};
        };
    };
    // Registered for both methods because a redirect can change the method. With 303 a POST goes
    // on as a GET, while 307 repeats the method and the body.
    for (const char* method : {"GET", "POST"}) {
        server_->Route(method, "/away-302", redirect(302, away));
        server_->Route(method, "/away-307", redirect(307, away));
        server_->Route(method, "/same-307", redirect(307, "/echo"));
        server_->Route(method, "/same-303", redirect(303, Url("/echo")));
    }

    struct Case {
        const char* path;
        const char* method;
        bool followed;
        const char* body;  // expected echo when followed
    };
    // Traced for POST with score=12: /same-307 arrives at /echo as "POST:score=12", while
    // /same-303 arrives as a GET without the body, "GET:". The first three rows leave the origin
    // over plain http and must be refused whatever the method or status.
    const Case cases[] = {
        {"/away-302", "GET", false, ""},     {"/away-307", "POST", false, ""},
        {"/away-302", "POST", false, ""},    {"/same-307", "POST", true, "POST:score=12"},
        {"/same-303", "POST", true, "GET:"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        HttpRequest request{.method = c.method, .url = Url(c.path), .headers = {{"X-Token", "token-1"}}};
        if (std::string(c.method) == "POST") request.body = "score=12";
        const auto response = Fetch(client, request);
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(response->ok, c.followed) << response->error;
        if (c.followed) {
            EXPECT_EQ(response->body, c.body);
            EXPECT_EQ(HeaderValue(*response, "X-Echo-Token"), "token-1") << "same origin keeps the headers";
        } else {
            // A refused redirect is reported with its own 3xx status, so the caller sees that the
            // server did answer.
            EXPECT_GE(response->status, 300);
            EXPECT_NE(response->error.find("refused"), std::string::npos) << response->error;
            EXPECT_EQ(response->error.find("secret"), std::string::npos) << "the error quotes the query";
        }
    }
    // The responses alone could not prove this, as a client might send the request and then throw
    // the answer away. The counter is raised in the handler of the other server.
    EXPECT_EQ(otherHits.load(), 0) << "a request reached another origin over plain http";
}

TEST_F(HttpClientTest, OversizedResponsesFail) {
    HttpClient client;
    client.SetMaxResponseBytes(1024);
    // A chunked reply announces no total length, so the limit must also hold by counting bytes as
    // they arrive.
    for (const char* path : {"/large", "/large-chunked"}) {
        const auto response = Fetch(client, {.url = Url(path)});
        ASSERT_TRUE(response.has_value()) << path;
        EXPECT_FALSE(response->ok) << path;
        EXPECT_NE(response->error.find("larger than 1024"), std::string::npos)
            << path << ": " << response->error;
    }
    // The same 4096 bytes now pass on the same client. This shows that the limit caused the
    // failure, that it can be changed between requests, and that a failed transfer leaves the
    // client usable.
    client.SetMaxResponseBytes(HttpClient::kDefaultMaxResponseBytes);
    const auto response = Fetch(client, {.url = Url("/large-chunked")});
    ASSERT_TRUE(response.has_value());
    EXPECT_TRUE(response->ok) << response->error;
    EXPECT_EQ(response->body.size(), 4096u);
}

TEST_F(HttpClientTest, InvalidHeadersAreRefused) {
    HttpClient client;
    // A line break in a value would end the header and start a second one. A space, a colon or
    // nothing at all in the name would make the line malformed or change its meaning.
    const std::pair<std::string, std::string> cases[] = {
        {"X-Token", "a\r\nX-Injected: 1"},
        {"X Token", "a"},
        {"", "a"},
        {"X-Token:", "a"},
    };
    for (const auto& header : cases) {
        const auto response = Fetch(client, {.url = Url("/echo"), .headers = {header}});
        ASSERT_TRUE(response.has_value()) << header.first;
        EXPECT_FALSE(response->ok) << "header name \"" << header.first << "\"";
        // /echo would have answered 200, so status 0 shows that no response was received at all.
        EXPECT_EQ(response->status, 0) << "header name \"" << header.first << "\"";
    }
}

TEST_F(HttpClientTest, CallbacksWaitForDispatchAndRunOnItsThread) {
    HttpClient client;
    bool ran = false;
    std::thread::id ranOn;
    client.Send({.url = Url("/echo")}, [&](const HttpResponse&) {
        ran = true;
        ranOn = std::this_thread::get_id();
    });
    // WaitFor and not DispatchUntil, which would run the callback and spoil the check that
    // follows.
    ASSERT_TRUE(WaitFor([&] { return client.PendingCallbacks() == 1; }));
    EXPECT_FALSE(ran) << "a finished transfer must wait for DispatchCompleted";
    EXPECT_EQ(client.DispatchCompleted(), 1u);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(client.DispatchCompleted(), 0u);
}

TEST_F(HttpClientTest, DispatchRunsOnlyWhatFinishedBeforeItBegan) {
    HttpClient client;
    int secondRuns = 0;
    size_t pendingDuringFirst = 0;
    client.Send({.url = Url("/echo")}, [&](const HttpResponse&) {
        // Starts another transfer and waits for it inside this dispatch pass.
        client.Send({.url = Url("/echo")}, [&](const HttpResponse&) { ++secondRuns; });
        // The callback blocks the test's thread and not a transfer, so the second request can
        // finish meanwhile. The return value may be ignored because pendingDuringFirst records the
        // outcome and is checked below.
        WaitFor([&] { return client.PendingCallbacks() == 1; });
        pendingDuringFirst = client.PendingCallbacks();
        EXPECT_EQ(client.DispatchCompleted(), 0u) << "a nested dispatch runs nothing";
    });
    ASSERT_TRUE(WaitFor([&] { return client.PendingCallbacks() == 1; }));
    // One and not two: the transfer that finished during the pass is neither run nor counted until
    // the next call.
    EXPECT_EQ(client.DispatchCompleted(), 1u);
    EXPECT_EQ(pendingDuringFirst, 1u);
    EXPECT_EQ(secondRuns, 0) << "finished during the pass, so it waits for the next one";
    EXPECT_EQ(client.DispatchCompleted(), 1u);
    EXPECT_EQ(secondRuns, 1);
}

TEST_F(HttpClientTest, ThrowingCallbackDoesNotStopThePass) {
    HttpClient client;
    bool secondRan = false;
    client.Send({.url = Url("/echo")},
                [](const HttpResponse&) { throw std::runtime_error("callback failed"); });
    // Waiting here makes the throwing callback the first in line. If both were sent at once, the
    // harmless one could finish first and the test would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return client.PendingCallbacks() == 1; }));
    client.Send({.url = Url("/echo")}, [&](const HttpResponse&) { secondRan = true; });
    ASSERT_TRUE(WaitFor([&] { return client.PendingCallbacks() == 2; }));
    // The callback that threw is counted as well.
    EXPECT_EQ(client.DispatchCompleted(), 2u);
    EXPECT_TRUE(secondRan);
}

TEST_F(HttpClientTest, DestructionCancelsTransfersInFlight) {
    bool ran = false;
    auto client = std::make_unique<HttpClient>();
    client->Send({.url = Url("/hang"), .timeoutSeconds = 30}, [&](const HttpResponse&) { ran = true; });
    client->Send({.url = Url("/hang"), .timeoutSeconds = 30}, [&](const HttpResponse&) { ran = true; });
    // A third waits in the queue behind the two workers.
    client->Send({.url = Url("/echo")}, [&](const HttpResponse&) { ran = true; });
    // Both requests must have reached the server before the client goes, or the test might cancel
    // transfers that had not begun. released_ is set in TearDown, so neither handler has been told
    // to answer yet.
    ASSERT_TRUE(WaitFor([&] { return hangsEntered_.load() == 2; }));
    client.reset();
    EXPECT_FALSE(ran);
}

TEST_F(HttpClientTest, LogsNeitherSecretsNorQueries) {
    HttpClient client;
    testing::internal::CaptureStderr();
    const auto response = Fetch(client, {.method = "POST",
                                         .url = Url("/missing?key=secret-query"),
                                         .headers = {{"Authorization", "Bearer secret-header"}},
                                         .body = "secret-body"});
    // Taken before the assertions, so that an early return cannot leave stderr captured.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->status, 404);
    // Proves that something was logged, without which the next check would pass on an empty log.
    // The expected text has the host directly followed by the path, with no port between them.
    EXPECT_NE(log.find("127.0.0.1/missing"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
}

TEST_F(HttpClientTest, MainIsOneSharedInstance) {
    EXPECT_EQ(&HttpClient::Main(), &HttpClient::Main());
}

}  // namespace
