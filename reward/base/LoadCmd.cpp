#include "reward/base/LoadCmd.h"

#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"

namespace Reward {

void LoadCmd::Exe(ArgsPtr args, std::string cmd) {
    CommUtil::Log("LoadCmd: loading under " + cmd);
    args_ = args ? std::move(args) : Args::New();
    AppFacade::StartRoutine(FakeLoad(std::static_pointer_cast<LoadCmd>(shared_from_this()), kFrames));
}

engine::Routine LoadCmd::FakeLoad(std::shared_ptr<LoadCmd> self, int total) {
    int count = 0;
    while (total > count) {
        ++count;
        self->Report(static_cast<float>(count) / static_cast<float>(total));
        co_await engine::WaitForNextFrame{};
    }
    self->RunNext();
    self->Report(1.f);
}

void LoadCmd::Report(float progress) {
    args_->Set(kProgressKey, progress);
    AppFacade::Emit(kProgressEvent, args_);
}

}  // namespace Reward
