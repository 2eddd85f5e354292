// operator-stub: the operator test service as a program, to run the game against by hand.
// Prints the address to hand to the game as its first line, then one line per request (path and
// deciphered body); stops cleanly on SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "tests/support/OperatorService.h"

namespace {

constexpr const char* kUsage =
    "Usage: operator-stub [--port N] [--config FILE] [--sign-key TEXT]\n"
    "Serves the operator's protocol on 127.0.0.1 (port 0 or none: a free one).\n"
    "  --config FILE    The remote-configuration answer (default tests/support/operator-config.json).\n"
    "  --sign-key TEXT  The key signed requests are checked with.\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "operator-stub: %s\n\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    test::OperatorService::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= argc)
            return Fail(std::string(arg) + (arg.starts_with("--") ? " needs a value" : ": unknown"));
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (error != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535)
                return Fail("--port needs a number from 0 to 65535");
        } else if (arg == "--config") {
            options.configFile = value;
        } else if (arg == "--sign-key") {
            options.signKey = value;
        } else {
            return Fail("unknown option " + std::string(arg));
        }
    }

    // Blocked before the server's threads start, so only sigwait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    test::OperatorService service(options);
    if (!service.Running()) {
        std::fprintf(stderr, "operator-stub: %s\n", service.Error().c_str());
        return 1;
    }
    std::mutex output;
    service.OnRequest([&output](const test::OperatorRequest& request) {
        std::lock_guard lock(output);
        std::string body = request.body;
        for (char& c : body)
            if (c == '\n' || c == '\r') c = ' ';
        std::printf("%s %s\n", request.path.c_str(), body.c_str());
        std::fflush(stdout);
    });
    {
        std::lock_guard lock(output);
        std::printf("%s\n", service.BaseUrl().c_str());
        std::fflush(stdout);
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    std::lock_guard lock(output);
    std::fprintf(stderr, "operator-stub: stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    return 0;
}
