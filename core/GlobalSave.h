#pragma once
// The save file's records: one container per savable object (its name and snapshot) under one root.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SerializerArchive.h"

namespace Kestrune {

// A snapshot; its type must be registered with KESTRUNE_REGISTER_SAVE_OBJECT to be written or read.
class ISaveObject {
public:
    virtual ~ISaveObject() = 0;
};
inline ISaveObject::~ISaveObject() = default;

// An object whose state is kept across runs, under a name unique among the registered ones.
class ISaveController {
public:
    virtual ~ISaveController() = default;
    virtual std::string UniqueSaveName() const = 0;
    // The snapshot saved under the name, or null; it stays the controller's and lives only for the call.
    virtual void Load(ISaveObject* saveObject) = 0;
    virtual std::unique_ptr<ISaveObject> Save() = 0;
};

class SavedDataContainer {
public:
    SavedDataContainer() = default;
    // Takes the name, then a fresh snapshot.
    explicit SavedDataContainer(ISaveController& saveController)
        : containerUniqueName(saveController.UniqueSaveName()), saveObject(saveController.Save()) {}

    const std::string& ContainerUniqueName() const { return containerUniqueName; }
    ISaveObject* SaveObject() const { return saveObject.get(); }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(containerUniqueName), CEREAL_NVP(saveObject));
    }

private:
    std::string containerUniqueName;
    std::unique_ptr<ISaveObject> saveObject;
};

class GlobalSave {
public:
    GlobalSave() = default;
    explicit GlobalSave(std::vector<SavedDataContainer> saveObjects) : saveObjects(std::move(saveObjects)) {}

    // Empty (no array at all) for a new or unreadable save.
    const std::optional<std::vector<SavedDataContainer>>& SaveObjects() const { return saveObjects; }
    std::optional<std::vector<SavedDataContainer>>& SaveObjects() { return saveObjects; }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(saveObjects));
    }

private:
    std::optional<std::vector<SavedDataContainer>> saveObjects;
};

// The name's length prefix and the snapshot pointer's type id.
template <>
struct MinBinaryBytes<SavedDataContainer>
    : std::integral_constant<std::size_t, sizeof(cereal::size_type) + sizeof(std::uint32_t)> {};

// An empty base that snapshot classes may derive from.
class SavableObject {
public:
    virtual ~SavableObject() = default;
    template <class Archive>
    void serialize(Archive& /*archive*/) {}
};

}  // namespace Kestrune

// Registers a snapshot type (at global scope, in the header that declares it).
#define KESTRUNE_REGISTER_SAVE_OBJECT(Type) KESTRUNE_REGISTER_SERIALIZABLE(Kestrune::ISaveObject, Type)
