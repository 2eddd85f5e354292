/*
 * Builds meshes through the shape factories and through direct setters, then checks the geometry
 * that comes out. A shared helper holds the rules that the box, sphere, cylinder and wedge shapes
 * have in common: matching array sizes, unit normals, indices in range, outward winding and exact
 * bounds. The remaining tests cover what is special to one shape, such as vertex counts, radius or
 * angle range. Two tests feed in bad input under a log capture and expect one logged error, with
 * an empty mesh or the earlier data left in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Pairs a factory result with the full extents (not half extents) its bounds must have. The name
// appears in failure messages.
struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Vector3 boundsSize;
};

// Every triangle winds so that cross(b - a, c - a) agrees with its vertices' normals.
void ExpectWellFormed(const Shape& s) {
    // A failed ASSERT here returns from this helper alone, so the calling loop still goes on to
    // the next shape.
    const Mesh& m = *s.mesh;
    ASSERT_GT(m.vertexCount(), 0) << s.name;
    EXPECT_EQ(m.normals().size(), m.vertices().size()) << s.name;
    EXPECT_EQ(m.uv().size(), m.vertices().size()) << s.name;
    // The loop below reads indices in threes, so a leftover one or two would take it past the end
    // of the array.
    ASSERT_EQ(m.triangles().size() % 3, 0u) << s.name;
    for (const Vector3& n : m.normals()) {
        ASSERT_NEAR(n.magnitude(), 1.0f, 1e-4f) << s.name << ": normal not unit length";
    }
    for (std::size_t i = 0; i < m.triangles().size(); i += 3) {
        const auto a = m.triangles()[i], b = m.triangles()[i + 1], c = m.triangles()[i + 2];
        // Indices are checked before they are used as subscripts into the vertex and normal
        // arrays.
        ASSERT_LT(std::max({a, b, c}), static_cast<std::uint32_t>(m.vertexCount())) << s.name;
        const Vector3 face =
            Vector3::Cross(m.vertices()[b] - m.vertices()[a], m.vertices()[c] - m.vertices()[a]);
        // The sum is left unnormalised because only the sign of the dot product matters. The
        // strict comparison with zero also rejects a triangle without area, whose cross product is
        // zero.
        const Vector3 normal = m.normals()[a] + m.normals()[b] + m.normals()[c];
        ASSERT_GT(Vector3::Dot(face, normal), 0.0f)
            << s.name << ": triangle " << i / 3 << " winds the wrong way";
    }
    const Vector3 size = m.bounds().size();
    EXPECT_NEAR(size.x, s.boundsSize.x, 1e-4f) << s.name;
    EXPECT_NEAR(size.y, s.boundsSize.y, 1e-4f) << s.name;
    EXPECT_NEAR(size.z, s.boundsSize.z, 1e-4f) << s.name;
}

TEST(Mesh, FactoriesAreWellFormed) {
    // Sizes follow from the arguments: a sphere of radius 0.5 is 1 across. The disc wedge runs
    // from 90 to 135 degrees, measured from +Z towards +X, so x spans 0 to 1 and z spans 0 to
    // -sin(45 degrees), which gives a depth of about 0.707.
    const Shape shapes[] = {
        {"box", Mesh::Box(Vector3(2, 1, 3)), Vector3(2, 1, 3)},
        {"sphere", Mesh::Sphere(0.5f, 24, 16), Vector3(1, 1, 1)},
        {"cylinder", Mesh::Cylinder(0.5f, 2.0f, 24), Vector3(1, 2, 1)},
        {"full ring", Mesh::RingWedge(1.0f, 2.0f, 0.5f, 0.0f, 360.0f, 32), Vector3(4, 0.5f, 4)},
        {"quarter wedge", Mesh::RingWedge(1.0f, 2.0f, 0.5f, 0.0f, 90.0f, 8), Vector3(2, 0.5f, 2)},
        {"disc wedge", Mesh::RingWedge(0.0f, 1.0f, 0.2f, 90.0f, 45.0f, 4),
         Vector3(1, 0.2f, std::sin(Mathf::PI / 4))},
    };
    for (const Shape& s : shapes) ExpectWellFormed(s);
}

TEST(Mesh, BoxCounts) {
    auto box = Mesh::Box();
    // Four vertices for each of six faces make 24, since faces that meet at a corner need
    // different normals there. Two triangles a face make 6 * 2 * 3 = 36 indices.
    EXPECT_EQ(box->vertexCount(), 24);
    EXPECT_EQ(box->triangles().size(), 36u);
    EXPECT_EQ(box->bounds().center, Vector3::zero);
}

TEST(Mesh, SphereVerticesLieOnTheRadius) {
    auto sphere = Mesh::Sphere(2.0f, 12, 8);
    // A grid of 12 by 8 segments has one more line of vertices than segments in each direction: 13
    // * 9 = 117.
    EXPECT_EQ(sphere->vertexCount(), 13 * 9);
    for (const Vector3& v : sphere->vertices()) ASSERT_NEAR(v.magnitude(), 2.0f, 1e-4f);
}

TEST(Mesh, RingWedgeCoversItsAngleRangeOnly) {
    struct Case {
        float start, sweep;
    };
    // The cases include a negative start and a sweep that passes 360 degrees (200 to 500).
    for (const Case c : {Case{0, 90}, Case{30, 45}, Case{-60, 120}, Case{200, 300}}) {
        auto wedge = Mesh::RingWedge(1.5f, 2.5f, 0.4f, c.start, c.sweep, 12);
        // Both limits start far outside the possible angles, so the first vertex replaces them.
        float lo = 1e9f, hi = -1e9f;
        for (const Vector3& v : wedge->vertices()) {
            // Distance from the Y axis, as the ring lies in the XZ plane. The height of 0.4 is
            // centred, hence the limit of 0.2 on y below.
            const float r = std::sqrt(v.x * v.x + v.z * v.z);
            ASSERT_GE(r, 1.5f - 1e-4f);
            ASSERT_LE(r, 2.5f + 1e-4f);
            ASSERT_LE(std::abs(v.y), 0.2f + 1e-5f);
            // Angle from +Z towards +X, unwrapped near the start.
            float a = std::atan2(v.x, v.z) * Mathf::Rad2Deg;
            while (a < c.start - 1e-3f) a += 360.0f;
            while (a > c.start + 360.0f - 1e-3f) a -= 360.0f;
            // The angle now lies within one turn from the start. For start 200, the end at 500
            // degrees comes out of atan2 as 140 and is raised to 500. The 1e-3 margin stops a
            // start vertex that rounds slightly low from jumping a full turn and spoiling both
            // limits.
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
        EXPECT_NEAR(lo, c.start, 1e-2f) << "start " << c.start << " sweep " << c.sweep;
        EXPECT_NEAR(hi, c.start + c.sweep, 1e-2f) << "start " << c.start << " sweep " << c.sweep;
    }
}

TEST(Mesh, RingWedgeDirectionFollowsYRotation) {
    // A wedge at [85, 95] sits around +X: where Euler(0, 90, 0) turns +Z.
    auto wedge = Mesh::RingWedge(1.0f, 2.0f, 0.2f, 85.0f, 10.0f, 2);
    // Radii 1 to 2 around +X put the centre near x = 1.5, with z balanced about zero.
    EXPECT_GT(wedge->bounds().center.x, 1.0f);
    EXPECT_NEAR(wedge->bounds().center.z, 0.0f, 0.1f);
}

TEST(Mesh, BadWedgeIsEmptyWithAnError) {
    Debug::Capture capture;
    // The inner radius of 2 is larger than the outer radius of 1.
    auto wedge = Mesh::RingWedge(2.0f, 1.0f, 0.2f, 0.0f, 90.0f, 4);
    EXPECT_EQ(wedge->vertexCount(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Mesh, TrianglesOutOfRangeAreRejected) {
    Debug::Capture capture;
    Mesh m;
    m.SetVertices({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)});
    m.SetTriangles({0, 1, 2});
    // Taken after the valid call, so a change in version can come only from the rejected one.
    const auto v = m.version();
    // Index 3 is one past the last of three vertices. The whole list is refused, and the earlier
    // three indices stay.
    m.SetTriangles({0, 1, 3});
    EXPECT_EQ(m.triangles().size(), 3u);
    EXPECT_EQ(m.version(), v);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    // Works from the triangle that was kept: cross((0,1,0), (1,0,0)) = (0,0,-1).
    m.RecalculateNormals();
    EXPECT_EQ(m.normals()[0], Vector3(0, 0, -1)) << "clockwise seen from -Z faces -Z";
}

}  // namespace
