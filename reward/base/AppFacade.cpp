#include "reward/base/AppFacade.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "reward/base/AppRoot.h"
#include "reward/base/BaseBehaviour.h"
#include "reward/base/ViewBase.h"

namespace Reward {
namespace {

// The main-thread queue lives outside the hub, so another thread never needs the hub to exist.
struct MainThreadQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

MainThreadQueue& Queue() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace

AppFacade* AppFacade::Live() {
    AppFacade* hub = ComponentSingleton<AppFacade>::Existing();
    return hub && !hub->closing_ ? hub : nullptr;
}

void AppFacade::Awake() {
    ComponentSingleton<AppFacade>::Claim(*this);
}

void AppFacade::OnDestroy() {
    closing_ = true;
    openViews_.clear();
    eventNodes_.clear();
}

void AppFacade::Reset() {
    IsQuitting = false;
    viewCounter_ = 0;
    std::lock_guard lock(Queue().mutex);
    Queue().actions.clear();
}

std::size_t AppFacade::PendingActions() {
    std::lock_guard lock(Queue().mutex);
    return Queue().actions.size();
}

void AppFacade::Emit(const std::string& name, ArgsPtr args) {
    if (IsQuitting) return;
    Instance()->Dispatch(name, args);
}

void AppFacade::Dispatch(const std::string& name, const ArgsPtr& args) {
    // 1. A command of that name runs first, on a fresh handler.
    if (const auto command = commands_.find(name); command != commands_.end()) {
        if (std::shared_ptr<CommandBase> handler = command->second()) handler->Exe(args, name);
    }
    // 2. Modules, over those registered when the dispatch began (modules are only ever added).
    const std::size_t moduleCount = modules_.size();
    for (std::size_t i = 0; i < moduleCount && i < modules_.size(); ++i) modules_[i]->Deliver(name, args);
    // 3. Event nodes and 4. open views, each over a snapshot: a handler may register or close others.
    if (!eventNodes_.empty()) {
        const std::vector<engine::Ref<engine::GameObject>> nodes = eventNodes_;
        for (const auto& node : nodes) {
            if (!node) continue;
            for (BaseBehaviour* behaviour : node->GetComponents<BaseBehaviour>())
                behaviour->Deliver(name, args);
        }
    }
    if (!openViews_.empty()) {
        std::vector<engine::Ref<ViewBase>> views;
        views.reserve(openViews_.size());
        for (const ViewRecord& record : openViews_) views.push_back(record.view);
        for (const auto& view : views) {
            if (view) view->Deliver(name, args);
        }
    }
}

void AppFacade::EmitDelayed(const std::string& name, ArgsPtr args, float delaySeconds) {
    if (IsQuitting) return;
    // The queue is drained by the hub: on the main thread the hub is made now, so the wait starts
    // on time instead of whenever something first asks for the hub.
    if (engine::Engine::IsMainThread() && !Live()) Instance();
    // Another thread cannot make the hub; an emit that waited past its moment for one is dropped.
    using Clock = std::chrono::steady_clock;
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::max(0.0f, delaySeconds)));
    auto action = [name, args = std::move(args), delaySeconds, due]() mutable {
        AppFacade* hub = Live();
        if (!hub) return;
        constexpr auto kLateness = std::chrono::milliseconds(500);
        if (Clock::now() > due + kLateness) {
            CommUtil::Log("AppFacade: delayed emit " + name + " dropped: no hub until after its time");
            return;
        }
        hub->Behaviour::StartRoutine(DelayExecute(std::move(name), std::move(args), delaySeconds));
    };
    std::lock_guard lock(Queue().mutex);
    Queue().actions.push_back(std::move(action));
}

engine::Routine AppFacade::DelayExecute(std::string name, ArgsPtr args, float delay) {
    // Scaled time: the wait stops while the game is paused; even 0 waits a frame.
    co_await engine::WaitForSeconds(delay);
    Emit(name, args);
}

void AppFacade::Drain() {
    // One action at a time outside the lock; actions appended meanwhile run in this same pass.
    while (true) {
        std::function<void()> action;
        {
            std::lock_guard lock(Queue().mutex);
            if (Queue().actions.empty()) return;
            action = std::move(Queue().actions.front());
            Queue().actions.pop_front();
        }
        if (action) action();
    }
}

void AppFacade::Update() {
    Drain();
    const std::size_t moduleCount = modules_.size();
    for (std::size_t i = 0; i < moduleCount && i < modules_.size(); ++i) {
        modules_[i]->OnUpdate();
        modules_[i]->UpdateDelay();
    }
}

ModuleBase* AppFacade::FindModule(std::type_index type) const {
    const auto found = moduleByType_.find(type);
    return found == moduleByType_.end() ? nullptr : found->second;
}

void AppFacade::AddModule(std::type_index type, std::unique_ptr<ModuleBase> module) {
    moduleByType_[type] = module.get();
    modules_.push_back(std::move(module));
}

void AppFacade::UnregisterCommand(const std::string& name) {
    if (IsQuitting) return;
    Instance()->commands_.erase(name);
}

std::shared_ptr<CommandBase> AppFacade::CreateCommand(const std::string& name) {
    AppFacade* hub = Instance();
    const auto found = hub->commands_.find(name);
    if (found == hub->commands_.end()) throw std::out_of_range("AppFacade: no command named " + name);
    return found->second();
}

bool AppFacade::HasCommand(const std::string& name) {
    return Instance()->commands_.count(name) != 0;
}

void AppFacade::StartModules() {
    AppFacade* hub = Instance();
    if (hub->modulesStarted_) return;
    hub->modulesStarted_ = true;
    const std::size_t moduleCount = hub->modules_.size();
    for (std::size_t i = 0; i < moduleCount; ++i) hub->modules_[i]->OnStart();
}

engine::RoutineHandle AppFacade::StartRoutine(engine::Routine routine) {
    if (IsQuitting) return {};
    return Instance()->Behaviour::StartRoutine(std::move(routine));
}

void AppFacade::RegisterNode(EventBehaviour* node) {
    if (IsQuitting || !node) return;
    AppFacade* hub = Instance();
    engine::GameObject* object = &node->gameObject();
    const bool present = std::any_of(hub->eventNodes_.begin(), hub->eventNodes_.end(),
                                     [object](const auto& ref) { return ref.get() == object; });
    if (!present) hub->eventNodes_.emplace_back(object);
}

void AppFacade::UnregisterNode(BaseBehaviour* node) {
    // Never creates the hub: this runs while objects are torn down.
    AppFacade* hub = Live();
    if (IsQuitting || !node || !hub) return;
    if (auto* view = dynamic_cast<ViewBase*>(node)) {
        std::erase_if(hub->openViews_,
                      [view](const ViewRecord& record) { return record.view.get() == view; });
    } else if (dynamic_cast<EventBehaviour*>(node)) {
        engine::GameObject* object = &node->gameObject();
        std::erase_if(hub->eventNodes_, [object](const auto& ref) { return !ref || ref.get() == object; });
    }
}

void AppFacade::OnApplicationFocus(bool focused) {
    const std::size_t moduleCount = modules_.size();
    for (std::size_t i = 0; i < moduleCount; ++i) modules_[i]->OnFocus(focused);
}

void AppFacade::OnApplicationPause(bool paused) {
    const std::size_t moduleCount = modules_.size();
    for (std::size_t i = 0; i < moduleCount; ++i) modules_[i]->OnPause(paused);
}

void AppFacade::OnApplicationQuit() {
    IsQuitting = true;
    const std::size_t moduleCount = modules_.size();
    for (std::size_t i = 0; i < moduleCount; ++i) modules_[i]->OnQuit();
}

}  // namespace Reward
