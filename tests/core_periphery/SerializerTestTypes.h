#pragma once
// Types the serializer and save controller suites write and read.
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalSave.h"

namespace sertest {

struct Profile {
    std::string name;
    int level = 0;
    float speed = 0;
    bool sound = false;
    std::vector<int> scores;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(name), CEREAL_NVP(level), CEREAL_NVP(speed), CEREAL_NVP(sound),
                CEREAL_NVP(scores));
    }
};

struct Other {
    int value = 0;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(value));
    }
};

// A snapshot that counts how many were ever made, to see that a bad file makes none.
struct Snapshot : Kestrune::ISaveObject {
    Snapshot() { ++made; }
    explicit Snapshot(int v) : value(v) { ++made; }
    int value = 0;
    static inline int made = 0;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(value));
    }
};

struct TextSnapshot : Kestrune::ISaveObject {
    TextSnapshot() = default;
    explicit TextSnapshot(std::string t) : text(std::move(t)) {}
    std::string text;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(text));
    }
};

// Hands in the snapshot it was given, once.
struct FixedOwner : Kestrune::ISaveController {
    FixedOwner(std::string n, std::unique_ptr<Kestrune::ISaveObject> s)
        : name(std::move(n)), snapshot(std::move(s)) {}
    std::string name;
    std::unique_ptr<Kestrune::ISaveObject> snapshot;
    std::string UniqueSaveName() const override { return name; }
    void Load(Kestrune::ISaveObject*) override {}
    std::unique_ptr<Kestrune::ISaveObject> Save() override { return std::move(snapshot); }
};

}  // namespace sertest

KESTRUNE_REGISTER_SAVE_OBJECT(sertest::Snapshot)
KESTRUNE_REGISTER_SAVE_OBJECT(sertest::TextSnapshot)
