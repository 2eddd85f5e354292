#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using engine::Engine;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return (a - b).magnitude() < eps; }
bool Near(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.01f; }

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    struct Case {
        Vector3 parentPosition, parentEuler, parentScale, childPosition, childEuler;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0, 0, 0}},
        {{5, -1, 2}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {0, 45, 0}},
        {{1, 1, 1}, {30, 60, 10}, {2, 2, 2}, {-3, 4, 0.5f}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        auto& parent = GameObject::Create("parent");
        parent.transform().SetPosition(c.parentPosition);
        parent.transform().SetEulerAngles(c.parentEuler);
        parent.transform().SetLocalScale(c.parentScale);
        auto& child = GameObject::Create("child");
        child.transform().SetPosition(c.childPosition);
        child.transform().SetEulerAngles(c.childEuler);
        const Vector3 worldBefore = child.transform().position();
        const Quaternion rotationBefore = child.transform().rotation();

        child.transform().SetParent(&parent.transform(), true);
        EXPECT_TRUE(Near(child.transform().position(), worldBefore)) << "world position stays";
        EXPECT_TRUE(Near(child.transform().rotation(), rotationBefore)) << "world rotation stays";
        EXPECT_TRUE(Near(child.transform().lossyScale(), Vector3::one)) << "world scale stays";

        auto& other = GameObject::Create("other");
        other.transform().SetLocalPosition(c.childPosition);
        other.transform().SetParent(&parent.transform(), false);
        EXPECT_TRUE(Near(other.transform().localPosition(), c.childPosition)) << "local values stay";
        EXPECT_TRUE(Near(other.transform().position(), parent.transform().TransformPoint(c.childPosition)));
        engine::Object::DestroyImmediate(&parent);  // its children go with it
    }
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b", &a.transform());
    engine::Debug::Capture capture;
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a", &root.transform());
    auto& b = GameObject::Create("b", &root.transform());
    GameObject::Create("deep", &b.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    ASSERT_NE(root.transform().Find("b/deep"), nullptr);
    EXPECT_EQ(root.transform().Find("a/deep"), nullptr);
}

TEST_F(TransformTest, LeftHandedAxesAndWorldRotationOfChildren) {
    auto& parent = GameObject::Create("parent");
    parent.transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(parent.transform().forward(), Vector3::right)) << "yaw 90 turns forward (+Z) to +X";
    auto& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child.transform().position(), {1, 0, 0}));
    EXPECT_NEAR(parent.transform().eulerAngles().y, 90, 1e-3);
    parent.transform().SetEulerAngles({0, -90, 0});
    EXPECT_NEAR(parent.transform().eulerAngles().y, 270, 1e-3) << "read back in [0, 360)";
}

}  // namespace
