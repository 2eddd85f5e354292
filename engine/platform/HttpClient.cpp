#include "engine/platform/HttpClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/HttpRedirect.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string_view>

namespace engine {
namespace {

void LogWarning(const std::string& message) { Debug::LogWarning(message); }
void LogError(const std::string& message) { Debug::LogError(message); }

constexpr int kWorkerCount = 2;
constexpr long kMaxRedirects = 5;
constexpr double kDefaultTimeoutSeconds = 15;
constexpr double kMaxTimeoutSeconds = 600;
// How long a worker sleeps in curl between checks for cancellation (a wakeup cuts it short).
constexpr int kPollMilliseconds = 250;

std::once_flag curlInitOnce;
bool curlReady = false;

void EnsureCurl() {
    std::call_once(curlInitOnce, [] {
        curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!curlReady) LogError("HttpClient: curl_global_init failed");
    });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out(value);
    curl_free(value);
    return out;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

bool IsHeaderValue(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// What one transfer collects while curl runs it on a worker.
struct TransferState {
    std::string body;
    HttpHeaders headers;
    std::size_t maxBytes = 0;
    std::size_t headerBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const size_t bytes = size * count;
    if (bytes > state.maxBytes - std::min(state.maxBytes, state.body.size())) {
        state.tooLarge = true;
        return 0;
    }
    state.body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const size_t bytes = size * count;
    state.headerBytes += bytes;
    if (state.headerBytes > state.maxBytes) {
        state.tooLarge = true;
        return 0;
    }
    const std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new status line: the headers of an earlier (redirect) response no longer apply.
        state.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        state.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                   std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& state = *static_cast<TransferState*>(user);
    return state.stopping->load() ? 1 : 0;
}

}  // namespace

struct HttpClient::Job {
    HttpRequest request;
    HttpCallback callback;
    // Method, host and path: all that may be logged about the request.
    std::string target;
    std::string caFile;
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
};

struct HttpClient::Completed {
    HttpCallback callback;
    HttpResponse response;
    std::string failure;
};

struct HttpClient::Worker {
    std::thread thread;
    CURLM* multi = nullptr;
};

namespace {

// One request to one address, redirects not followed: the caller decides on them.
struct Hop {
    std::string url;
    std::string method;
    const HttpHeaders* headers = nullptr;
    const std::string* body = nullptr;
};

struct HopResult {
    HttpResponse response;
    // Where a 3xx answer points, resolved against the hop's address; empty otherwise.
    std::string redirectUrl;
};

HopResult TransferHop(CURLM* multi, const Hop& hop, double timeoutSeconds, const std::string& caFile,
                      std::size_t maxResponseBytes, const std::atomic<bool>& stopping) {
    HopResult result;
    HttpResponse& response = result.response;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy || multi == nullptr) {
        response.error = "could not create a curl handle";
        return result;
    }
    TransferState state;
    state.maxBytes = maxResponseBytes;
    state.stopping = &stopping;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (grown != nullptr) {
            (void)headers.release();
            headers.reset(grown);
        }
    };
    for (const auto& [name, value] : *hop.headers)
        addHeader(value.empty() ? name + ";" : name + ": " + value);
    // No 100-continue round trip before a body.
    addHeader("Expect:");

    const double timeout = std::clamp(timeoutSeconds, 0.001, kMaxTimeoutSeconds);
    const long timeoutMs = std::max(1L, static_cast<long>(std::lround(timeout * 1000)));

    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, hop.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by Transfer, which checks every hop before it is made.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxResponseBytes));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "ringfall");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    const std::string& method = hop.method;
    const std::string& body = *hop.body;
    if (method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (method == "POST" || !body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
    }
    if (method != "GET" && method != "POST" && method != "HEAD")
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method.c_str());
    else if (method == "GET" && !body.empty())
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "GET");

    // Our own multi loop, so a wakeup from the destructor ends the wait at once.
    CURLcode code = CURLE_OK;
    bool finished = false;
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
        response.error = "could not start the transfer";
        return result;
    }
    while (true) {
        int running = 0;
        const CURLMcode multiCode = curl_multi_perform(multi, &running);
        if (multiCode != CURLM_OK) {
            response.error = curl_multi_strerror(multiCode);
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                    code = message->data.result;
                    finished = true;
                }
            }
            break;
        }
        if (stopping.load()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            finished = true;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    curl_multi_remove_handle(multi, handle);
    if (!finished) {
        if (response.error.empty()) response.error = "transfer did not finish";
        return result;
    }

    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok) response.error = "HTTP status " + std::to_string(response.status);
        response.body = std::move(state.body);
        response.headers = std::move(state.headers);
        char* location = nullptr;
        if (response.status >= 300 && response.status < 400 &&
            curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr)
            result.redirectUrl = location;
    } else if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "response larger than " + std::to_string(maxResponseBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled";
    } else {
        response.error =
            errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    }
    return result;
}

// Runs the request and follows its redirects: only to https or to the same origin, never from https
// down to http, and without the body or the request's own headers once it leaves its origin.
HttpResponse Transfer(CURLM* multi, const HttpRequest& request, const std::string& caFile,
                      std::size_t maxResponseBytes, const std::atomic<bool>& stopping) {
    static const HttpHeaders kNoHeaders;
    static const std::string kNoBody;
    Hop hop{request.url, request.method, &request.headers, &request.body};
    for (long redirects = 0;; ++redirects) {
        HopResult result =
            TransferHop(multi, hop, request.timeoutSeconds, caFile, maxResponseBytes, stopping);
        if (result.redirectUrl.empty()) return std::move(result.response);
        HttpResponse& response = result.response;
        const std::string target = UrlOrigin(result.redirectUrl);
        if (redirects >= kMaxRedirects) {
            response.error = "more than " + std::to_string(kMaxRedirects) + " redirects";
            return std::move(response);
        }
        const RedirectCarry carry = RedirectAllowed(hop.url, result.redirectUrl);
        if (carry == RedirectCarry::Refused) {
            response.error = "redirect to " + (target.empty() ? std::string("an unusable address") : target) +
                             " refused: only https, or the same origin, is followed";
            return std::move(response);
        }
        // 303 asks for a GET; 301 and 302 turn a POST into a GET, as browsers and curl do; 307 and
        // 308 repeat the request as it was.
        const long status = response.status;
        if ((status == 303 && hop.method != "HEAD") ||
            ((status == 301 || status == 302) && hop.method == "POST")) {
            hop.method = "GET";
            hop.body = &kNoBody;
        }
        if (carry == RedirectCarry::Nothing) {
            if (!hop.body->empty()) {
                response.error =
                    "redirect to " + target + " refused: it would resend the body to another host";
                return std::move(response);
            }
            hop.headers = &kNoHeaders;
        }
        hop.url = std::move(result.redirectUrl);
    }
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(jobsMutex_);
        stopping_ = true;
    }
    jobsReady_.notify_all();
    for (auto& worker : workers_) curl_multi_wakeup(worker->multi);
    for (auto& worker : workers_) {
        if (worker->thread.joinable()) worker->thread.join();
        curl_multi_cleanup(worker->multi);
    }
}

HttpClient& HttpClient::Main() {
    static HttpClient client;
    // The program's shared client answers on the main thread, once a frame.
    static const bool hooked = [] {
        Engine::AddHook(FramePhase::BeginFrame, [] { HttpClient::Main().DispatchCompleted(); });
        return true;
    }();
    (void)hooked;
    return client;
}

void HttpClient::SetCaFile(std::string path) {
    std::lock_guard lock(jobsMutex_);
    caFile_ = std::move(path);
}

void HttpClient::SetMaxResponseBytes(std::size_t bytes) {
    std::lock_guard lock(jobsMutex_);
    maxResponseBytes_ = std::max<std::size_t>(bytes, 1);
}

void HttpClient::Send(HttpRequest request, HttpCallback callback) {
    EnsureCurl();
    auto job = std::make_unique<Job>();
    std::string refusal;

    // Methods are tokens; upper-casing spares callers a silent 405 for "post".
    std::transform(request.method.begin(), request.method.end(), request.method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool methodValid = IsToken(request.method);
    const std::string method = methodValid ? request.method : "<invalid method>";
    if (!methodValid) refusal = "invalid method";

    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        job->target = method + " <malformed URL>";
        if (refusal.empty()) refusal = "malformed URL";
    } else {
        job->target = method + " " + UrlPart(url.get(), CURLUPART_HOST) + UrlPart(url.get(), CURLUPART_PATH);
        const std::string scheme = ToLower(UrlPart(url.get(), CURLUPART_SCHEME));
        if (refusal.empty() && scheme != "http" && scheme != "https")
            refusal = "only http and https are allowed";
    }
    if (refusal.empty() && !curlReady) refusal = "curl is not available";
    if (refusal.empty()) {
        for (const auto& [name, value] : request.headers) {
            if (!IsToken(name) || !IsHeaderValue(value)) {
                refusal = "invalid header";
                break;
            }
        }
    }
    if (!(request.timeoutSeconds > 0) || !std::isfinite(request.timeoutSeconds)) {
        LogWarning("HttpClient: " + job->target + " has no valid time-out, using the default");
        request.timeoutSeconds = kDefaultTimeoutSeconds;
    }

    if (!refusal.empty()) {
        // Refused requests still answer through DispatchCompleted, like any failure.
        Completed completed{std::move(callback), HttpResponse{},
                            "HttpClient: " + job->target + " refused: " + refusal};
        completed.response.error = refusal;
        std::lock_guard lock(completedMutex_);
        completed_.push_back(std::move(completed));
        return;
    }

    job->request = std::move(request);
    job->callback = std::move(callback);
    {
        std::lock_guard lock(jobsMutex_);
        job->caFile = caFile_;
        job->maxResponseBytes = maxResponseBytes_;
        jobs_.push_back(std::move(job));
        if (workers_.empty()) StartWorkers();
    }
    jobsReady_.notify_one();
}

void HttpClient::StartWorkers() {
    for (int i = 0; i < kWorkerCount; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->multi = curl_multi_init();
        Worker& started = *worker;
        workers_.push_back(std::move(worker));
        started.thread = std::thread([this, &started] { WorkerLoop(started); });
    }
}

void HttpClient::WorkerLoop(Worker& worker) {
    while (true) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock lock(jobsMutex_);
            jobsReady_.wait(lock, [this] { return stopping_.load() || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response =
            Transfer(worker.multi, job->request, job->caFile, job->maxResponseBytes, stopping_);
        // A transfer cut short by destruction never reports.
        if (stopping_) return;
        Finish(*job, std::move(response));
    }
}

void HttpClient::Finish(Job& job, HttpResponse response) {
    std::string failure;
    if (!response.ok) failure = "HttpClient: " + job.target + " failed: " + response.error;
    std::lock_guard lock(completedMutex_);
    completed_.push_back(Completed{std::move(job.callback), std::move(response), std::move(failure)});
}

std::size_t HttpClient::DispatchCompleted() {
    // A callback that dispatches again must not disturb the pass it runs in.
    if (inDispatch_) return 0;
    {
        std::lock_guard lock(completedMutex_);
        if (completed_.empty()) return 0;
        std::swap(completed_, dispatching_);
    }
    inDispatch_ = true;
    std::size_t ran = 0;
    for (Completed& completed : dispatching_) {
        // Logged here so the log is only ever written from the main thread.
        if (!completed.failure.empty()) LogWarning(completed.failure);
        ++ran;
        if (!completed.callback) continue;
        try {
            completed.callback(completed.response);
        } catch (const std::exception& error) {
            LogError(std::string("HttpClient: a response callback threw: ") + error.what());
        } catch (...) {
            LogError("HttpClient: a response callback threw");
        }
    }
    dispatching_.clear();
    inDispatch_ = false;
    return ran;
}

std::size_t HttpClient::PendingCallbacks() const {
    std::lock_guard lock(completedMutex_);
    return completed_.size();
}

}  // namespace engine
