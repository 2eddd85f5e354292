// The view half of the hub: views opened, updated and closed by name.
#include <algorithm>
#include <cctype>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/ViewBase.h"

namespace Reward {
namespace {

// Compares from the tail, so "Shop/Main_Scene" matches "_scene". Each character goes through
// unsigned char first because std::tolower is undefined for negative values, which a plain char
// can hold.
bool EndsWithIgnoringCase(const std::string& text, const std::string& suffix) {
    if (suffix.size() > text.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char a = static_cast<char>(
            std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])));
        if (a != std::tolower(static_cast<unsigned char>(suffix[i]))) return false;
    }
    return true;
}

// Starts a routine on the root and hands back its handle to wait on.
engine::RoutineHandle OnRoot(AppRoot* root, engine::Routine (AppRoot::*step)()) {
    // Without a root there is no cover to fade, so the caller gets an empty handle.
    if (!root) return {};
    return root->StartRoutine((root->*step)());
}

}  // namespace

// Goes through Live, so asking for the root never creates the hub; null also once the hub is
// closing.
AppRoot* AppFacade::Root() {
    AppFacade* hub = Live();
    return hub ? hub->root_.get() : nullptr;
}

void AppFacade::SetRoot(AppRoot* root) {
    Instance()->root_ = root;
}

// The pointer leads into openViews_ and dies with the next insertion or removal there. Look the
// record up again after anything that can run view code or suspend.
AppFacade::ViewRecord* AppFacade::FindRecord(const std::string& path) {
    for (ViewRecord& record : openViews_) {
        if (record.path == path) return &record;
    }
    return nullptr;
}

// Splits at slashes and repeats the last part: "Shop" gives "Shop/Shop". An empty last part gets
// "view" after it, so "Shop/" gives "Shop//view".
std::string AppFacade::ResourcePathOf(const std::string& templateName) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = templateName.find('/', start);
        parts.push_back(
            templateName.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    const std::string last = parts.back();
    parts.push_back(last.empty() ? "view" : last);
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) joined += kResourceSeparator;
        joined += parts[i];
    }
    return joined;
}

// Keeps one record per path. A path still loading collects its data, a loaded one takes it at
// once, and an unknown one gets a record and a loading routine.
void AppFacade::ShowView(const std::string& path, ArgsPtr args) {
    if (IsQuitting) return;
    AppFacade* hub = Instance();
    if (ViewRecord* record = hub->FindRecord(path)) {
        if (record->loading) {
            if (args) {
                // Data not marked Queued replace what is waiting. With A and B pending, a Queued C
                // leaves A, B, C, while an unqueued D leaves only D. Null args change nothing
                // here.
                if (!args->Queued) record->pending.clear();
                record->pending.push_back(std::move(args));
            }
        } else if (ViewBase* view = record->view.get()) {
            // A loaded view is handed null args too, so showing it again without data still
            // reaches PutData.
            view->PutData(std::move(args));
            if (AppRoot* root = hub->root_.get()) root->AdJustPopup();
        }
        return;
    }
    ViewRecord record;
    record.path = path;
    // The id tells this opening from a later one of the same path; paths alone cannot, since a
    // path may be closed and reopened while the first load is still waiting.
    record.id = hub->nextRecordId_++;
    if (args) record.pending.push_back(std::move(args));
    const std::uint64_t id = record.id;
    // The record goes in before the routine starts, so that data sent meanwhile find a place to
    // queue and a close can cancel the load by removing it.
    hub->openViews_.push_back(std::move(record));
    hub->Behaviour::StartRoutine(AsyncShow(path, id));
}

void AppFacade::ShowViewWithCallback(const std::string& path, ArgsHandler callback) {
    ArgsPtr args = Args::New();
    args->Callback = std::move(callback);
    ShowView(path, std::move(args));
}

// Each call makes its own view: two calls with "Tip" on a fresh counter return "Tip#0" and
// "Tip#1". The caller needs the returned key to close or find the view; it is empty while
// quitting.
std::string AppFacade::OpenView(const std::string& path, ArgsPtr args) {
    if (IsQuitting) return {};
    const std::string key = path + kInstanceSeparator + std::to_string(viewCounter_++);
    ShowView(key, std::move(args));
    return key;
}

engine::Routine AppFacade::AsyncShow(std::string path, std::uint64_t id) {
    const bool sceneChange = EndsWithIgnoringCase(path, kSceneSuffix);
    if (sceneChange) {
        const engine::RoutineHandle ready = OnRoot(Root(), &AppRoot::ReadyScene);
        co_await ready;
    } else {
        // The template is ready a frame later, as a load from storage would be: data sent in
        // between queue up, and a close in the same frame means the view is never shown.
        co_await nullptr;
    }
    // The hub may have gone during the wait, so it is fetched only now.
    AppFacade* hub = Live();
    if (!hub) co_return;

    // Cuts the counter off the key: "Shop/Item#12" loads template "Shop/Item", found under
    // "Shop/Item/Item".
    const std::size_t separator = path.rfind(kInstanceSeparator);
    const std::string templateName = separator == std::string::npos ? path : path.substr(0, separator);
    const std::string resource = ResourcePathOf(templateName);
    const engine::Template* tpl = engine::Templates::Find(resource);
    if (!tpl) {
        CommUtil::Log("AppFacade: no view template " + resource);
        // Removal goes by id, not path, so a newer opening of the same path keeps its record.
        std::erase_if(hub->openViews_, [id](const ViewRecord& record) { return record.id == id; });
        co_return;
    }
    AppRoot* root = hub->root_.get();
    // A view is a UI tree: its root needs a rectangle to be fitted to its layer.
    engine::GameObject& object =
        engine::Instantiate<engine::RectTransform>(*tpl, root ? &root->transform() : nullptr);
    ViewBase* view = object.GetComponent<ViewBase>();
    if (!view) {
        CommUtil::Log("AppFacade: view template " + resource + " has no ViewBase; destroying it");
        engine::Object::Destroy(object);
        std::erase_if(hub->openViews_, [id](const ViewRecord& record) { return record.id == id; });
        co_return;
    }
    view->SetPath(path);

    // Looked up only after instantiation. If the path was opened as id 4, closed and reopened as
    // id 5, routine 4 finds id 5 here and destroys its own object, leaving the record to routine
    // 5.
    ViewRecord* record = hub->FindRecord(path);
    if (!record || record->id != id) {
        // Closed while it loaded.
        engine::Object::Destroy(object);
        co_return;
    }
    record->view = view;
    // Cleared before the queue is delivered, so a ShowView made from within PutData reaches the
    // view directly.
    record->loading = false;
    // Moved out first: PutData may open or close views, which can shift openViews_ and leave the
    // record pointer dangling in mid-loop.
    std::deque<ArgsPtr> pending = std::move(record->pending);
    record->pending.clear();
    engine::Ref<ViewBase> alive(view);
    for (ArgsPtr& args : pending) {
        if (!alive) break;
        alive->PutData(std::move(args));
    }
    // A view that closed itself while taking its data is not placed.
    record = hub->FindRecord(path);
    // The view may have been destroyed, closed, or closed and reopened under a new id during
    // delivery; only the first case leaves no object to destroy.
    if (!alive || !record || record->id != id) {
        if (alive) engine::Object::Destroy(alive->gameObject());
        co_return;
    }
    root = hub->root_.get();
    if (!root) {
        CommUtil::Log("AppFacade: no AppRoot to place " + path);
    } else if (dynamic_cast<PanelView*>(view)) {
        root->PlacePanel(object);
    } else if (dynamic_cast<SceneView*>(view)) {
        root->PlaceScene(object);
    } else if (dynamic_cast<OverlayView*>(view)) {
        root->PlaceOverlay(object);
    } else {
        CommUtil::Log("AppFacade: view " + CommUtil::TypeNameOf(typeid(*view)) +
                      " is of no known kind; left unplaced");
    }
    // This ends the wait in CoShow. It is set for an unplaced view as well, so a missing root does
    // not leave the waiter hanging.
    if ((record = hub->FindRecord(path)) && record->id == id) record->placed = true;
    if (sceneChange && dynamic_cast<SceneView*>(view)) {
        const engine::RoutineHandle reveal = OnRoot(Root(), &AppRoot::TweenScene);
        co_await reveal;
    }
}

engine::Routine AppFacade::CoShow(std::string path, ArgsPtr args) {
    if (IsViewOpen(path)) co_return;
    ShowView(path, std::move(args));
    AppFacade* hub = Live();
    if (!hub) co_return;
    const ViewRecord* record = hub->FindRecord(path);
    if (!record) co_return;
    // The id is copied because the record pointer will not survive the wait.
    const std::uint64_t id = record->id;
    // Awaitables that hold captures are named: a temporary one is freed twice by this compiler.
    engine::WaitUntil placed([path, id] {
        // Everything is looked up afresh on each check. The wait ends when the view is placed, but
        // also when the hub or the record is gone or the path belongs to another opening.
        AppFacade* live = Live();
        const ViewRecord* current = live ? live->FindRecord(path) : nullptr;
        return !current || current->id != id || current->placed;
    });
    co_await placed;
}

// The record goes at once and the object later, so the path can be reopened while the old view
// still fades. Closing during the load finds no view yet; AsyncShow then misses its record and
// destroys the object itself.
void AppFacade::CloseView(const std::string& path) {
    if (IsQuitting) return;
    AppFacade* hub = Live();
    if (!hub) return;
    const auto found = std::find_if(hub->openViews_.begin(), hub->openViews_.end(),
                                    [&](const ViewRecord& record) { return record.path == path; });
    if (found == hub->openViews_.end()) return;
    engine::Ref<ViewBase> view = found->view;
    hub->openViews_.erase(found);
    // A scene view stays until the next scene view or scene change replaces it.
    if (!view || dynamic_cast<SceneView*>(view.get())) return;
    hub->Behaviour::StartRoutine(CloseRoutine(view));
}

engine::Routine AppFacade::CloseRoutine(engine::Ref<ViewBase> view) {
    if (!view) co_return;
    // On the view itself, so a view destroyed meanwhile just stops fading.
    if (view->gameObject().activeInHierarchy()) {
        // An inactive view skips the fade and is removed directly.
        const engine::RoutineHandle fading = view->StartRoutine(view->FadeOut());
        co_await fading;
    }
    // The view may have been destroyed while fading, so the reference is tested again.
    if (!view) co_return;
    if (AppRoot* root = Root()) root->RemoveView(view->gameObject());
}

bool AppFacade::IsViewOpen(const std::string& path) {
    AppFacade* hub = Live();
    return hub && hub->FindRecord(path) != nullptr;
}

// False while the view loads, and also when the view or one of its parents is switched off.
bool AppFacade::IsViewActive(const std::string& path) {
    AppFacade* hub = Live();
    const ViewRecord* record = hub ? hub->FindRecord(path) : nullptr;
    return record && record->view && record->view->gameObject().activeInHierarchy();
}

ViewBase* AppFacade::FindView(const std::string& path) {
    AppFacade* hub = Live();
    const ViewRecord* record = hub ? hub->FindRecord(path) : nullptr;
    return record ? record->view.get() : nullptr;
}

// Covers the screen, drops the current scene view, loads the engine scene and uncovers again.
engine::Routine AppFacade::AsyncScene(std::string sceneName) {
    const engine::RoutineHandle ready = OnRoot(Root(), &AppRoot::ReadyScene);
    co_await ready;
    if (AppRoot* root = Root()) {
        // The root is kept across scene loads, so the scene view placed in its layer is removed
        // explicitly.
        if (engine::GameObject* current = root->sceneView()) {
            current->transform().SetParent(nullptr);
            engine::Object::Destroy(current);
        }
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (load) {
        // The condition holds its own share of the operation, keeping it alive while polled. If no
        // operation came back, the wait is skipped and the cover still lifts.
        engine::WaitUntil loaded([load] { return load->isDone(); });
        co_await loaded;
    }
    const engine::RoutineHandle reveal = OnRoot(Root(), &AppRoot::TweenScene);
    co_await reveal;
}

}  // namespace Reward
