#include "reward/core/Entry.h"

#include <memory>

#include "engine/platform/Application.h"
#include "reward/base/AppFacade.h"
#include "reward/core/StartupCmd.h"

namespace Reward {

void Entry::Awake() {
    AppRoot::Awake();
    // A second root destroyed itself: the start-up has run already.
    if (AppFacade::Root() != this) return;
    engine::Application::SetTargetFrameRate(kFrameRate);
    std::make_shared<StartupCmd>()->Exe(nullptr, "");
}

}  // namespace Reward
