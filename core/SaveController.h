#pragma once
// The save-game service: registered objects hand in snapshots, which are written to one file in the
// persistent-data folder at most every SAVE_DELAY seconds when marked dirty, and handed back from it
// at the load or, for later registrations, at registration.
#include "core/GlobalSave.h"
#include "core/Serializer.h"

namespace Kestrune {

class SaveController {
public:
    SaveController() = delete;

    static constexpr Serializer::SerializeType SAVE_SERIALIZE_TYPE = Serializer::SerializeType::Binary;
    static constexpr const char* SAVE_FILE_NAME = "save";
    static constexpr float SAVE_DELAY = 30.0f;

    // Loads the file and starts the automatic save; objects registered before it are kept and served.
    static void Initialise();
    // An engine object is dropped from the registry once it is freed; others unregister themselves.
    static void RegisterSaveObject(ISaveController& saveObject);
    static void UnregisterSaveObject(ISaveController& saveObject);
    static void MarkAsSaveIsRequired();
    // Writes when marked; returns whether the file was written.
    static bool Save();
    static bool ForceSave();
    static void Load();

    static bool isSaveLoaded();
    static bool isSaveRequired();
    static int saveObjectsCount();
    static const GlobalSave& globalSave();

    // Stops the automatic save and forgets every registration and the loaded file (tests).
    static void Reset();

private:
    static bool Write();
};

}  // namespace Kestrune
