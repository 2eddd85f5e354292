#pragma once
// The reward layer's hub: named events and commands with an Args, registries of modules and command
// handlers, a main-thread queue, and the view manager (views opened and closed by name).
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "reward/base/Args.h"
#include "reward/base/CommUtil.h"
#include "reward/base/CommandBase.h"
#include "reward/base/ComponentSingleton.h"
#include "reward/base/ModuleBase.h"

namespace Reward {

class AppRoot;
class BaseBehaviour;
class EventBehaviour;
class ViewBase;

class AppFacade final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AppFacade";
    // A path ending with this (in lower case) is a scene change: the cover fades around it.
    inline static const std::string kSceneSuffix = "_scene";
    // OpenView keys: path + separator + counter.
    inline static const std::string kInstanceSeparator = "#";
    inline static const std::string kResourceSeparator = "/";

    // Set at application quit; from then on the guarded operations ignore their call. Read from
    // any thread.
    inline static std::atomic<bool> IsQuitting{false};

    // The hub, created on first use. Main thread only.
    static AppFacade* Instance() { return ComponentSingleton<AppFacade>::Instance(); }

    static void Emit(const std::string& name, ArgsPtr args = nullptr);
    // Safe from any thread: only appends to the main-thread queue, which exists before the hub.
    static void EmitDelayed(const std::string& name, ArgsPtr args, float delaySeconds);
    // Safe from any thread: the action runs on the main thread in the hub's next frame step (SDK
    // listeners hand their work over this way). Dropped while quitting.
    static void RunOnMainThread(std::function<void()> action);

    template <class T>
    static T& RegisterModule();
    // Throws std::out_of_range for a type never registered.
    template <class T>
    static T& GetModule();
    template <class T>
    static void RegisterCommand(const std::string& name);
    static void UnregisterCommand(const std::string& name);
    // A fresh handler of the name's type; throws std::out_of_range for a name never registered.
    static std::shared_ptr<CommandBase> CreateCommand(const std::string& name);
    static bool HasCommand(const std::string& name);
    static void StartModules();
    // The registered modules' type names, in registration order.
    static std::vector<std::string> ModuleNames();
    // Runs a routine on the hub's object; empty while quitting.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void RegisterNode(EventBehaviour* node);
    static void UnregisterNode(BaseBehaviour* node);

    // Adds a component to the hub's own object.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        return gameObject().AddComponent<T>(std::forward<A>(args)...);
    }

    // Views.
    static AppRoot* Root();
    static void SetRoot(AppRoot* root);
    static void ShowView(const std::string& path, ArgsPtr args = nullptr);
    static void ShowViewWithCallback(const std::string& path, ArgsHandler callback);
    static std::string OpenView(const std::string& path, ArgsPtr args = nullptr);
    // Ends at once when the path is open already, else once the view is made and placed (or its
    // template turned out missing).
    static engine::Routine CoShow(std::string path, ArgsPtr args);
    static void CloseView(const std::string& path);
    static bool IsViewOpen(const std::string& path);
    static bool IsViewActive(const std::string& path);
    static engine::Routine AsyncScene(std::string sceneName);
    // The open view of a path, or null while loading or when not open.
    static ViewBase* FindView(const std::string& path);
    // Template A/B is registered as "A/B/B".
    static std::string ResourcePathOf(const std::string& templateName);

    // Static state back to a fresh run (tests): not quitting, view counter 0, queue empty.
    static void Reset();
    static std::size_t PendingActions();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct ViewRecord {
        std::string path;
        std::uint64_t id = 0;
        engine::Ref<ViewBase> view;
        bool loading = true;
        bool placed = false;
        std::deque<ArgsPtr> pending;
    };

    static AppFacade* Live();
    static void Drain();
    static engine::Routine DelayExecute(std::string name, ArgsPtr args, float delay);
    static engine::Routine AsyncShow(std::string path, std::uint64_t id);
    static engine::Routine CloseRoutine(engine::Ref<ViewBase> view);

    ModuleBase* FindModule(std::type_index type) const;
    void AddModule(std::type_index type, std::unique_ptr<ModuleBase> module);
    ViewRecord* FindRecord(const std::string& path);
    void Dispatch(const std::string& name, const ArgsPtr& args);

    std::vector<std::unique_ptr<ModuleBase>> modules_;
    std::unordered_map<std::type_index, ModuleBase*> moduleByType_;
    std::unordered_map<std::string, std::function<std::shared_ptr<CommandBase>()>> commands_;
    std::vector<engine::Ref<engine::GameObject>> eventNodes_;
    std::vector<ViewRecord> openViews_;
    engine::Ref<AppRoot> root_;
    std::uint64_t nextRecordId_ = 1;
    bool modulesStarted_ = false;
    bool closing_ = false;

    inline static int viewCounter_ = 0;
};

template <class T>
T& AppFacade::RegisterModule() {
    static_assert(std::is_base_of_v<ModuleBase, T>);
    AppFacade* hub = Instance();
    if (ModuleBase* found = hub->FindModule(typeid(T))) {
        CommUtil::Log("AppFacade: module already registered: " + CommUtil::TypeNameOf(typeid(T)));
        return static_cast<T&>(*found);
    }
    auto module = std::make_unique<T>();
    module->typeName_ = CommUtil::TypeNameOf(typeid(T));
    // Not findable through GetModule while it initialises.
    module->OnInit();
    T& registered = *module;
    hub->AddModule(typeid(T), std::move(module));
    return registered;
}

template <class T>
T& AppFacade::GetModule() {
    ModuleBase* found = Instance()->FindModule(typeid(T));
    if (!found) throw std::out_of_range("AppFacade: no module " + CommUtil::TypeNameOf(typeid(T)));
    return static_cast<T&>(*found);
}

template <class T>
void AppFacade::RegisterCommand(const std::string& name) {
    static_assert(std::is_base_of_v<CommandBase, T>);
    if (IsQuitting) return;
    AppFacade* hub = Instance();
    if (hub->commands_.count(name)) {
        CommUtil::Log("AppFacade: command " + name + " already registered; ignoring " +
                      CommUtil::TypeNameOf(typeid(T)));
        return;
    }
    hub->commands_.emplace(name, [] { return std::static_pointer_cast<CommandBase>(std::make_shared<T>()); });
}

}  // namespace Reward
