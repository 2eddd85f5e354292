/*
 * Runs the operator-stub program as a child process and judges it from outside: by the address it
 * prints, the line it prints for a posted request and its exit status after a signal. Its standard
 * output comes back over a pipe, while the request travels over HTTP to the printed address. The
 * lines have to be read in the order they were printed, the address before the request.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RewardTestFixture.h"
#include "engine/platform/HttpClient.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "tests/support/FrameStepping.h"

using Reward::HttpCmd;

namespace {

// The operator-stub program on a pipe: its output read line by line.
class StubProcess {
public:
    // The child puts the pipe's write end in place of its standard output and becomes the program;
    // 127 is its exit status if that fails. The parent closes its own write end, without which a
    // read would not see the end of the output once the child is gone.
    explicit StubProcess(const std::string& program) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(program.c_str(), program.c_str(), "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
    }
    // A test left early by a failed ASSERT has not waited for the child, so it is killed and
    // reaped here. After StopWith the id is already reaped and could belong to another process, so
    // it gets no signal.
    ~StubProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_) std::fclose(out_);
    }
    // Blocks until the program has printed a line. Returns empty text at the end of the output or
    // when the pipe was not set up; a line of more than 4095 characters comes back in pieces.
    std::string ReadLine() {
        char line[4096];
        if (!out_ || !std::fgets(line, sizeof line, out_)) return {};
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    // The exit status after the signal, or -1.
    int StopWith(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        // A child that the signal itself ended has no exit status and gives -1. The 0 the test
        // asks for therefore means that the program ended by exiting normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool waited_ = false;
};

class OperatorStubTest : public RewardTest {};

}  // namespace

TEST_F(OperatorStubTest, PrintsItsAddressAndEachRequestAndStopsCleanly) {
    const std::string program = std::string(RINGFALL_BINARY_DIR) + "/operator-stub";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "operator-stub is not built";
    for (int signal : {SIGTERM, SIGINT}) {
        // The second signal starts from the same clean state as the first, with no settings or
        // salt left from the earlier pass.
        ResetAll();
        Reward::PrefsStore::LoadOrCreateSalt();
        engine::HttpClient client;
        const auto hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [&] { client.DispatchCompleted(); });
        HttpCmd::SetClient(&client);
        StubProcess stub(program);
        const std::string address = stub.ReadLine();
        ASSERT_TRUE(address.starts_with("http://127.0.0.1:")) << "first line: '" << address << "'";

        HttpCmd::Register();
        HttpCmd::BaseUrl = address;
        HttpCmd::SetCipherKey("127.0.0.1");
        bool answered = false;
        Reward::ArgsPtr args = Reward::Args::New();
        args->Set(HttpCmd::kPathKey, Reward::OperatorApi::kWithdrawStatusPath);
        args->Set(HttpCmd::kBodyKey, std::string(R"({"reward_id":"r9"})"));
        args->Set(HttpCmd::kFlagKey, true);
        args->Callback = [&](Reward::ArgsPtr reply) {
            // A failed reply leaves the flag false, so the wait below fails for it just as it does
            // when no reply comes.
            answered =
                reply->Get<Reward::RequestResult>(HttpCmd::kResultKey) == Reward::RequestResult::Success;
        };
        Reward::AppFacade::Emit(Reward::BaseEventNames::HttpPost, args);
        EXPECT_TRUE(test::StepUntil([&] { return answered; }));
        EXPECT_EQ(stub.ReadLine(), Reward::OperatorApi::kWithdrawStatusPath + R"( {"reward_id":"r9"})")
            << "one line per request, with the deciphered body";
        EXPECT_EQ(stub.StopWith(signal), 0) << "a clean stop on signal " << signal;
        // The hook captures the client of this pass and HttpCmd holds its address, so both are
        // released before the client goes out of scope.
        engine::Engine::RemoveHook(hook);
        HttpCmd::Reset();
    }
    ResetAll();
}
