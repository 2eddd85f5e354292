#include "core/SaveController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SerializerTestTypes.h"
#include "TempDir.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace {

using engine::LogLevel;
using Kestrune::SaveController;
using Kestrune::Serializer;

// Saves its value; records what it was handed back.
struct Counter : Kestrune::ISaveController {
    explicit Counter(std::string n, int v = 0) : name(std::move(n)), value(v) {}
    std::string name;
    int value = 0;
    int loads = 0;
    int nullLoads = 0;
    std::string UniqueSaveName() const override { return name; }
    void Load(Kestrune::ISaveObject* saveObject) override {
        ++loads;
        if (auto* snapshot = dynamic_cast<sertest::Snapshot*>(saveObject))
            value = snapshot->value;
        else
            ++nullLoads;
    }
    std::unique_ptr<Kestrune::ISaveObject> Save() override {
        return std::make_unique<sertest::Snapshot>(value);
    }
};

class SaveControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::Engine::Reset();
        SaveController::Reset();
        engine::Application::SetPersistentDataPath(dir_.path());
    }
    void TearDown() override {
        SaveController::Reset();
        engine::Engine::Reset();
    }
    // A new run of the program: nothing registered, nothing loaded, the file kept.
    void Restart() {
        SaveController::Reset();
        engine::Engine::Reset();
    }
    std::string SavePath() const { return dir_ / SaveController::SAVE_FILE_NAME; }
    // Writes a save file holding the given names and values.
    void WriteFile(std::initializer_list<std::pair<const char*, int>> entries) {
        std::vector<Kestrune::SavedDataContainer> containers;
        for (auto [name, value] : entries) {
            Counter owner(name, value);
            containers.emplace_back(owner);
        }
        ASSERT_TRUE(Serializer::SerializeToPDP(Kestrune::GlobalSave(std::move(containers)), "save",
                                               Serializer::SerializeType::Binary, ""));
    }

    periphery::TempDir dir_;
};

TEST_F(SaveControllerTest, SaveWithoutAMarkWritesNothing) {
    SaveController::Initialise();
    Counter counter("player", 3);
    SaveController::RegisterSaveObject(counter);
    EXPECT_FALSE(SaveController::Save());
    engine::Engine::StepSeconds(31, 0.25);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveControllerTest, MarkedStateIsWrittenAfterTheDelayAndReadBackNextRun) {
    SaveController::Initialise();
    Counter counter("player", 0);
    SaveController::RegisterSaveObject(counter);
    EXPECT_EQ(counter.nullLoads, 1) << "no file yet: the object is told so";
    counter.value = 12;
    SaveController::MarkAsSaveIsRequired();

    engine::Engine::StepSeconds(29, 0.25);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    engine::Engine::StepSeconds(2, 0.25);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
    EXPECT_FALSE(SaveController::isSaveRequired());

    Restart();
    Counter again("player", 0);
    SaveController::Initialise();
    SaveController::RegisterSaveObject(again);
    EXPECT_EQ(again.value, 12);
}

TEST_F(SaveControllerTest, RegistrationsBeforeInitialiseAreKeptAndServedByTheLoad) {
    WriteFile({{"player", 5}});
    Counter player("player"), settings("settings");
    SaveController::RegisterSaveObject(player);
    SaveController::RegisterSaveObject(settings);
    EXPECT_EQ(player.loads, 0) << "before the load, registration only appends";

    SaveController::Initialise();
    EXPECT_EQ(SaveController::saveObjectsCount(), 2);
    EXPECT_EQ(player.value, 5);
    EXPECT_EQ(settings.loads, 0) << "an object the file does not name gets no call at the load";
}

TEST_F(SaveControllerTest, MissingFileHandsEveryObjectNothing) {
    Counter early("early");
    SaveController::RegisterSaveObject(early);
    engine::Debug::Capture capture;
    SaveController::Initialise();
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    Counter late("late");
    SaveController::RegisterSaveObject(late);
    EXPECT_EQ(early.nullLoads, 1);
    EXPECT_EQ(late.nullLoads, 1);
}

TEST_F(SaveControllerTest, SnapshotsGoToTheFirstOwnerOfAName) {
    WriteFile({{"player", 8}, {"coins", 40}});
    Counter first("player"), second("player");
    SaveController::RegisterSaveObject(first);
    SaveController::RegisterSaveObject(second);
    SaveController::Initialise();
    EXPECT_EQ(first.value, 8);
    EXPECT_EQ(second.loads, 0);

    Counter coins("coins"), stranger("stranger");
    SaveController::RegisterSaveObject(coins);
    SaveController::RegisterSaveObject(stranger);
    EXPECT_EQ(coins.value, 40);
    EXPECT_EQ(stranger.nullLoads, 1);
}

TEST_F(SaveControllerTest, LoadRunsOnce) {
    WriteFile({{"player", 8}});
    Counter player("player");
    SaveController::RegisterSaveObject(player);
    SaveController::Load();
    SaveController::Load();
    EXPECT_TRUE(SaveController::isSaveLoaded());
    EXPECT_EQ(player.loads, 1);
}

TEST_F(SaveControllerTest, SnapshotsOfObjectsNotRegisteredYetAreCarriedOver) {
    WriteFile({{"player", 1}, {"shop", 77}});
    SaveController::Initialise();
    Counter player("player");
    SaveController::RegisterSaveObject(player);
    player.value = 2;
    ASSERT_TRUE(SaveController::ForceSave());

    Restart();
    Counter shop("shop");
    Counter playerAgain("player");
    SaveController::RegisterSaveObject(shop);
    SaveController::RegisterSaveObject(playerAgain);
    SaveController::Initialise();
    EXPECT_EQ(shop.value, 77);
    EXPECT_EQ(playerAgain.value, 2);
}

TEST_F(SaveControllerTest, FailedWriteKeepsTheMarkAndTheAutomaticSaveGoing) {
    SaveController::Initialise();
    Counter player("player", 4);
    SaveController::RegisterSaveObject(player);
    SaveController::MarkAsSaveIsRequired();
    std::filesystem::create_directory(SavePath() + ".tmp");  // The temporary file cannot be made

    engine::Debug::Capture capture;
    engine::Engine::StepSeconds(31, 0.25);
    EXPECT_GE(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(SaveController::isSaveRequired());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    std::filesystem::remove(SavePath() + ".tmp");
    engine::Engine::StepSeconds(30, 0.25);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(SaveController::isSaveRequired());
}

TEST_F(SaveControllerTest, ForceSaveWritesUnmarkedStateAndAnEmptyRegistryGivesAnEmptyArray) {
    SaveController::Initialise();
    ASSERT_TRUE(SaveController::ForceSave());
    const auto loaded = Serializer::DeserializeFromPDP<Kestrune::GlobalSave>(
        "save", Serializer::SerializeType::Binary, "", true);
    ASSERT_TRUE(loaded.SaveObjects().has_value());
    EXPECT_TRUE(loaded.SaveObjects()->empty());
}

// An engine component that saves itself; freed without unregistering.
struct SavableBehaviour : engine::Behaviour, Kestrune::ISaveController {
    std::string UniqueSaveName() const override { return "behaviour"; }
    void Load(Kestrune::ISaveObject*) override {}
    std::unique_ptr<Kestrune::ISaveObject> Save() override { return std::make_unique<sertest::Snapshot>(1); }
};

TEST_F(SaveControllerTest, FreedEngineObjectsLeaveTheRegistry) {
    SaveController::Initialise();
    engine::GameObject& object = engine::GameObject::Create("savable");
    SaveController::RegisterSaveObject(object.AddComponent<SavableBehaviour>());
    Counter plain("plain");
    SaveController::RegisterSaveObject(plain);
    EXPECT_EQ(SaveController::saveObjectsCount(), 2);

    engine::Object::Destroy(object);
    engine::Engine::StepFrames(1);
    EXPECT_EQ(SaveController::saveObjectsCount(), 1);
    EXPECT_TRUE(SaveController::ForceSave());
    SaveController::UnregisterSaveObject(plain);
    EXPECT_EQ(SaveController::saveObjectsCount(), 0);
}

// Saves from inside its own load, which must wait rather than free the snapshot it is reading.
struct EagerSaver : Counter {
    using Counter::Counter;
    void Load(Kestrune::ISaveObject* saveObject) override {
        SaveController::ForceSave();
        Counter::Load(saveObject);
    }
};

TEST_F(SaveControllerTest, SaveAskedForDuringALoadWaits) {
    WriteFile({{"eager", 9}});
    EagerSaver eager("eager");
    SaveController::RegisterSaveObject(eager);
    SaveController::Initialise();
    EXPECT_EQ(eager.value, 9);
    EXPECT_TRUE(SaveController::isSaveRequired());

    EagerSaver late("eager");
    SaveController::RegisterSaveObject(late);
    EXPECT_EQ(late.value, 9);
}

}  // namespace
