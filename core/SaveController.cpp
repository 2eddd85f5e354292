/*
 * Keeps the registered objects' snapshots in one GlobalSave and moves it to and from the save
 * file. Loading hands each stored container to the object of the same name; writing takes fresh
 * snapshots and merges in those whose objects are absent. The state is one shared instance, where
 * a dirty flag decides whether Save() writes and a counter holds writes back while snapshots are
 * being handed out. A routine on a persistent host object calls Save() at intervals.
 */
#include "core/SaveController.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Kestrune {
namespace {

// The serializer ignores it; kept so the file could be keyed later.
constexpr const char* kSecureKey = "kestrune-save";

// Runs the automatic save on a long-lived object of its own.
class AutoSaveHost : public engine::Behaviour {
protected:
    void Awake() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        for (;;) {
            // Waits first, so the first automatic save comes one full delay after the start.
            // Save() then writes only if something was marked as changed.
            co_await engine::WaitForSeconds(SaveController::SAVE_DELAY);
            SaveController::Save();
        }
    }
};

struct Entry {
    ISaveController* object = nullptr;
    std::weak_ptr<void> life;  // set for engine objects, which may be freed without unregistering
    bool tracked = false;
    // An untracked object counts as alive for good, so one that is not an engine object must be
    // unregistered before it is destroyed.
    bool alive() const { return !tracked || !life.expired(); }
};

struct State {
    GlobalSave globalSave;
    std::vector<Entry> saveObjects;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    engine::Ref<engine::GameObject> host;
    // While an object is handed its snapshot, which lives in globalSave, a write must wait.
    int serving = 0;
};

// Built on first use, so registration works before Initialise() has run.
State& S() {
    static State state;
    return state;
}

// The destructor lowers the count even if a Load callback throws. A counter rather than a flag,
// because an object may register another from inside its own Load.
struct Serving {
    Serving() { ++S().serving; }
    ~Serving() { --S().serving; }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
};

// The live registrations, in order; a copy, so a callback may register or unregister meanwhile.
std::vector<ISaveController*> Registered() {
    auto& entries = S().saveObjects;
    std::erase_if(entries, [](const Entry& e) { return !e.alive(); });
    std::vector<ISaveController*> objects;
    objects.reserve(entries.size());
    for (const Entry& e : entries) objects.push_back(e.object);
    return objects;
}

const SavedDataContainer* FindContainer(const std::string& name) {
    const auto& containers = S().globalSave.SaveObjects();
    if (!containers) return nullptr;
    for (const auto& container : *containers)
        if (container.ContainerUniqueName() == name) return &container;
    return nullptr;
}

}  // namespace

void SaveController::Initialise() {
    if (S().host) {
        engine::Debug::LogWarning("SaveController: already initialised");
        return;
    }
    // Loading comes before the host exists, so the automatic save cannot run ahead of it.
    Load();
    engine::GameObject& host = engine::GameObject::Create("SaveController");
    engine::Object::DontDestroyOnLoad(host);
    host.AddComponent<AutoSaveHost>();
    S().host = &host;
}

void SaveController::RegisterSaveObject(ISaveController& saveObject) {
    Entry entry{&saveObject};
    if (auto* object = dynamic_cast<engine::Object*>(&saveObject)) {
        entry.life = object->LifeToken();
        entry.tracked = true;
    }
    S().saveObjects.push_back(std::move(entry));
    if (!S().isSaveLoaded) return;  // The load serves it
    const SavedDataContainer* container = FindContainer(saveObject.UniqueSaveName());
    Serving serving;
    // A null pointer tells the object that the save holds nothing under its name.
    saveObject.Load(container ? container->SaveObject() : nullptr);
}

void SaveController::UnregisterSaveObject(ISaveController& saveObject) {
    // Removes all entries for the object, so one call is enough even if it was registered twice.
    std::erase_if(S().saveObjects, [&](const Entry& e) { return e.object == &saveObject; });
}

void SaveController::MarkAsSaveIsRequired() {
    S().isSaveRequired = true;
}

bool SaveController::Save() {
    if (!S().isSaveRequired) return false;
    return Write();
}

// Skips the check for pending changes but still goes through Write(), so it too is refused during
// a load.
bool SaveController::ForceSave() {
    return Write();
}

bool SaveController::Write() {
    // An object that calls ForceSave() from its Load gets false here, and the flag lets a later
    // Save() do the writing.
    if (S().serving > 0) {
        engine::Debug::LogWarning("SaveController: a save asked for during a load waits for the next save");
        S().isSaveRequired = true;
        return false;
    }
    const std::vector<ISaveController*> objects = Registered();
    std::vector<SavedDataContainer> containers;
    containers.reserve(objects.size());
    for (ISaveController* object : objects) containers.emplace_back(*object);

    // Snapshots of objects that have not registered yet stay in the file for when they do.
    if (auto& previous = S().globalSave.SaveObjects()) {
        // If A and B are registered and the previous save held A and C, the result is A, B, C: the
        // fresh A wins and C is carried over.
        for (auto& container : *previous) {
            const std::string& name = container.ContainerUniqueName();
            auto sameName = [&](const SavedDataContainer& c) { return c.ContainerUniqueName() == name; };
            if (std::none_of(containers.begin(), containers.end(), sameName))
                containers.push_back(std::move(container));
        }
    }
    // Containers may have been moved out of the old save just above, so it must be replaced even
    // if the file write then fails.
    S().globalSave = GlobalSave(std::move(containers));

    if (!Serializer::SerializeToPDP(S().globalSave, SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, kSecureKey)) {
        // Still dirty, so the next automatic save tries again.
        S().isSaveRequired = true;
        engine::Debug::LogError("SaveController: the save file could not be written; it will be tried again");
        return false;
    }
    engine::Debug::Log("SaveController: saved ", S().globalSave.SaveObjects()->size(), " objects");
    // Cleared only after a successful write, so a failure leaves the changes pending.
    S().isSaveRequired = false;
    return true;
}

void SaveController::Load() {
    if (S().isSaveLoaded) return;
    S().globalSave =
        Serializer::DeserializeFromPDP<GlobalSave>(SAVE_FILE_NAME, SAVE_SERIALIZE_TYPE, kSecureKey, false);
    const auto& containers = S().globalSave.SaveObjects();
    engine::Debug::Log("SaveController: save loaded with ", containers ? containers->size() : 0, " objects");
    // Set before the callbacks below: the object list is already copied by then, so an object
    // registering from inside a Load is served by RegisterSaveObject instead.
    S().isSaveLoaded = true;

    const std::vector<ISaveController*> objects = Registered();
    Serving serving;
    if (!containers) {
        for (ISaveController* object : objects) object->Load(nullptr);
        return;
    }
    // A container without an owner is left in place, where FindContainer can still find it when
    // its object registers.
    for (const auto& container : *containers) {
        auto owner = std::find_if(objects.begin(), objects.end(), [&](ISaveController* object) {
            return object->UniqueSaveName() == container.ContainerUniqueName();
        });
        if (owner != objects.end()) (*owner)->Load(container.SaveObject());
    }
}

bool SaveController::isSaveLoaded() {
    return S().isSaveLoaded;
}
bool SaveController::isSaveRequired() {
    return S().isSaveRequired;
}
// Counting also drops the entries of freed engine objects, so this changes the list.
int SaveController::saveObjectsCount() {
    return static_cast<int>(Registered().size());
}
// Refers to the shared state, so the next write or Reset() replaces what the caller sees.
const GlobalSave& SaveController::globalSave() {
    return S().globalSave;
}

// The host goes first, while the state still refers to it. Registrations are then dropped without
// a callback, the file is left alone, and the next Initialise() reads it again.
void SaveController::Reset() {
    if (engine::GameObject* host = S().host.get()) engine::Object::DestroyImmediate(host);
    S() = State{};
}

}  // namespace Kestrune
