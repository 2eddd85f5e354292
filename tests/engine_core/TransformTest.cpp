/*
 * Checks parenting, sibling order, axis conventions and world poses of transforms. The first tests
 * use small hand-made trees and compare within a tolerance. The last one makes 400 pseudo-random
 * changes to a deep tree and compares the cached world values bit for bit with FromScratch, which
 * recomputes them from local values. A change to how world poses are computed must therefore keep
 * the same order of float operations in both places.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"

#include <cstdint>
#include <vector>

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

// Measures the distance between the points, so eps is an absolute length and suits the small
// coordinates used here.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return (a - b).magnitude() < eps;
}
// Compares the angle between the two rotations and not their components, so small rounding
// differences in single components do not matter.
bool Near(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Angle(a, b) < 0.01f;
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    struct Case {
        Vector3 parentPosition, parentEuler, parentScale, childPosition, childEuler;
    };
    // Parent scales are uniform on purpose: under a rotated parent with unequal scales a child can
    // be sheared, and no local scale could then keep its world scale.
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

        // In the second case the parent sits at (5, -1, 2) with yaw 90 and the child at (1, 0, 0)
        // with yaw 45. To stay in place the child needs local position (2, 1, -4) and local yaw
        // -45.
        child.transform().SetParent(&parent.transform(), true);
        EXPECT_TRUE(Near(child.transform().position(), worldBefore)) << "world position stays";
        EXPECT_TRUE(Near(child.transform().rotation(), rotationBefore)) << "world rotation stays";
        EXPECT_TRUE(Near(child.transform().lossyScale(), Vector3::one)) << "world scale stays";

        auto& other = GameObject::Create("other");
        other.transform().SetLocalPosition(c.childPosition);
        // The opposite mode: the local numbers stay and the world pose moves. In the second case
        // local (1, 0, 0) lands at world (5, -1, 1), because yaw 90 turns +X to -Z.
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
    // Would close a loop between a and b, and a walk up the parents would never end. The call
    // leaves a as a root and logs one error.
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
    // Moving b from index 1 to 0 pushes a from 0 to 1.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    // The path is followed name by name from root's children, so "deep" is found under b and not
    // under a.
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
    // The angle is stored as a rotation, not as the number given, so -90 comes back as 360 - 90 =
    // 270.
    parent.transform().SetEulerAngles({0, -90, 0});
    EXPECT_NEAR(parent.transform().eulerAngles().y, 270, 1e-3) << "read back in [0, 360)";
}

// The world pose from the root down, as a reference for the cached one.
struct ScratchPose {
    // Rotation and scale are multiplied down the chain on their own; they are not extracted from
    // the matrix, which may contain shear.
    engine::Matrix4x4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
ScratchPose FromScratch(const engine::Transform& t) {
    const engine::Matrix4x4 local =
        engine::Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // A root has no parent, so its local values are its world values; this ends the recursion.
    if (!t.parent()) return {local, t.localPosition(), t.localRotation(), t.localScale()};
    const ScratchPose parent = FromScratch(*t.parent());
    // Float products are not associative: (P * A) * B and P * (A * B) can differ in the last bit.
    // Working from the root down, one level at a time, fixes the order that the exact comparison
    // relies on.
    return {parent.matrix * local, parent.matrix.MultiplyPoint3x4(t.localPosition()),
            parent.rotation * t.localRotation(), Vector3::Scale(parent.scale, t.localScale())};
}

// Exact: the cache must give the very values an uncached read would.
void ExpectCachedMatchesScratch(const engine::Transform& t, int step) {
    // FromScratch reads only local values and parent links, so building the reference does not ask
    // a node for a cached world value before the checks below do.
    const ScratchPose want = FromScratch(t);
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(position[i], want.position[i])
            << t.gameObject().name() << " position axis " << i << " after step " << step;
        EXPECT_EQ(scale[i], want.scale[i])
            << t.gameObject().name() << " scale axis " << i << " after step " << step;
    }
    EXPECT_TRUE(rotation.x == want.rotation.x && rotation.y == want.rotation.y &&
                rotation.z == want.rotation.z && rotation.w == want.rotation.w)
        << t.gameObject().name() << " rotation after step " << step;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t.localToWorldMatrix()[i], want.matrix[i])
            << t.gameObject().name() << " matrix element " << i << " after step " << step;
    // The inverse is taken from the reference matrix with the same inverse() function, so this
    // comparison can be exact too.
    const engine::Matrix4x4 inverse = want.matrix.inverse();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t.worldToLocalMatrix()[i], inverse[i])
            << t.gameObject().name() << " inverse element " << i << " after step " << step;
}

TEST_F(TransformTest, CachedWorldPoseFollowsEveryChangeInADeepHierarchy) {
    // A chain twelve deep with a side branch on every third level.
    std::vector<engine::Transform*> all;
    engine::Transform* parent = nullptr;
    for (int depth = 0; depth < 12; ++depth) {
        auto& node = GameObject::Create("chain" + std::to_string(depth), parent);
        node.transform().SetLocalPosition(Vector3(0.5f * depth, 1.0f, -0.25f * depth));
        node.transform().SetLocalEulerAngles(Vector3(5.0f * depth, 17.0f, 3.0f));
        all.push_back(&node.transform());
        // Depths 0, 3, 6 and 9 get a side branch, which makes 16 transforms with the 12 of the
        // chain.
        if (depth % 3 == 0) {
            auto& side = GameObject::Create("side" + std::to_string(depth), &node.transform());
            side.transform().SetLocalPosition(Vector3(2, 0, 0));
            all.push_back(&side.transform());
        }
        parent = &node.transform();
    }

    // A fixed seed gives the same sequence in each run, so a failing step number can be
    // reproduced.
    uint32_t seed = 2024u;
    auto next = [&seed](uint32_t range) {
        // Unsigned arithmetic wraps modulo 2^32, which this generator needs. The low bits of such
        // a sequence repeat after short periods, hence the shift by 8 before the remainder is
        // taken.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    // Maps 0..2000 to -10..10 in steps of 0.01; a draw of 1250 gives 2.5.
    auto value = [&next] { return static_cast<float>(next(2001)) / 100.0f - 10.0f; };
    for (int step = 0; step < 400; ++step) {
        engine::Transform& t = *all[next(static_cast<uint32_t>(all.size()))];
        switch (next(8)) {
            case 0:
                t.SetLocalPosition(Vector3(value(), value(), value()));
                break;
            case 1:
                t.SetPosition(Vector3(value(), value(), value()));
                break;
            case 2:
                // The factor 9 widens the range to -90..90 degrees.
                t.SetLocalEulerAngles(Vector3(value() * 9, value() * 9, value() * 9));
                break;
            case 3:
                t.SetRotation(Quaternion::Euler(value() * 9, value() * 9, value() * 9));
                break;
            case 4:
                // Gives 0.5 to 3.4 on x and y. Zero never occurs, since it would leave the matrix
                // without an inverse, and unequal axes bring shear into the tree.
                t.SetLocalScale(Vector3(0.5f + next(30) / 10.0f, 0.5f + next(30) / 10.0f, 1.0f));
                break;
            case 5:
            // Two of the eight draws reparent, as this moves whole subtrees and their caches at
            // once.
            case 6: {
                // A new parent that is not in its own subtree, or none.
                engine::Transform* to = next(6) == 0 ? nullptr : all[next(static_cast<uint32_t>(all.size()))];
                if (to && to->IsChildOf(t)) to = nullptr;
                // Half of the moves keep the world pose and rewrite the local values; the other
                // half do the reverse.
                t.SetParent(to, next(2) == 0);
                break;
            }
            default:
                t.Translate(Vector3(value(), 0, value()), engine::Space::World);
                break;
        }
        // Some steps read only a few transforms, so later changes meet partly fresh caches.
        if (step % 5 == 0) {
            for (const engine::Transform* each : all) ExpectCachedMatchesScratch(*each, step);
        } else {
            ExpectCachedMatchesScratch(*all[next(static_cast<uint32_t>(all.size()))], step);
        }
        // Stops at the first step that fails, since the steps after it would repeat the same
        // mismatch many times.
        if (HasFailure()) return;
    }
}

}  // namespace
