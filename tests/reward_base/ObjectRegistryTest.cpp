#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "reward/base/ObjectRegistry.h"

namespace {

using Reward::ObjectRegistry;

class ObjectRegistryTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        ObjectRegistry::Clear();
    }
    static engine::GameObject& Registered(const std::string& objectName, const std::string& key = "") {
        engine::GameObject& object = engine::GameObject::Create(objectName);
        object.SetActive(false);
        object.AddComponent<ObjectRegistry>().name = key;
        object.SetActive(true);
        return object;
    }
};

TEST_F(ObjectRegistryTest, RegistersUnderItsNameOrTheObjectsAndTheLaterOneWins) {
    engine::GameObject& first = Registered("Cash");
    engine::GameObject& keyed = Registered("Anything", "Target");
    EXPECT_EQ(ObjectRegistry::Find("Cash"), &first);
    EXPECT_EQ(ObjectRegistry::Find("Target"), &keyed);
    EXPECT_EQ(ObjectRegistry::Find("Anything"), nullptr) << "a set name replaces the object's";
    engine::GameObject& second = Registered("Cash");
    EXPECT_EQ(ObjectRegistry::Find("Cash"), &second);
    // Enabling the first again makes it the latest.
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(ObjectRegistry::Find("Cash"), &first);
}

TEST_F(ObjectRegistryTest, DestroyingTheRegisteredObjectRemovesTheNameEvenWithAnotherLeft) {
    engine::GameObject& older = Registered("Cash");
    engine::GameObject& newer = Registered("Cash");
    engine::Object::Destroy(newer);
    engine::Engine::StepFrames(1);
    EXPECT_EQ(ObjectRegistry::Find("Cash"), nullptr);
    EXPECT_NE(older.GetComponent<ObjectRegistry>(), nullptr);
}

TEST_F(ObjectRegistryTest, PositionOfAnUnknownNameIsTheOrigin) {
    engine::GameObject& object = Registered("Coin");
    object.transform().SetPosition(engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(ObjectRegistry::PositionOf("Coin"), engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(ObjectRegistry::PositionOf("Nothing"), engine::Vector3(0.f, 0.f, 0.f));
}

}  // namespace
