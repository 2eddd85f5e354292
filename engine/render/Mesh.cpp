/*
 * Stores triangle meshes and generates the basic shapes. The setters take whole arrays and move
 * them in, and the bounds follow the vertices alone. Each shape function fills a Builder with
 * corners and triangles, whose Finish hands the arrays to a new Mesh through those same setters.
 * Vertices have to be set before triangles, because SetTriangles checks its indices against the
 * stored vertices, and RecalculateNormals needs both in place.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Collects vertices and triangles; each triangle is turned to face the normal it was meant to have,
// so the shape code can list corners in any order.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    // Never merges equal positions, so faces that meet at an edge can keep separate normals and
    // texture coordinates there.
    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& facing) {
        // The cross product's length is twice the triangle's area and its sign shows the winding;
        // swapping b and c reverses it. The cutoff compares the squared length, so a right
        // triangle with legs of 0.0003 (cross 9e-8, squared 8.1e-15) is dropped.
        const Vector3 cross = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (cross.sqrMagnitude() < 1e-14f) return;  // degenerate: nothing to draw
        if (Vector3::Dot(cross, facing) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // A flat quad with corners in order around its edge.
    void Quad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
              const Vector3& normal) {
        const std::uint32_t a = Vertex(p0, normal, {0, 0});
        const std::uint32_t b = Vertex(p1, normal, {0, 1});
        const std::uint32_t c = Vertex(p2, normal, {1, 1});
        const std::uint32_t d = Vertex(p3, normal, {1, 0});
        // Splits along the p0-p2 diagonal. When two neighbouring corners coincide, one half is
        // degenerate and dropped while the other is still drawn.
        Triangle(a, b, c, normal);
        Triangle(a, c, d, normal);
    }

    std::shared_ptr<Mesh> Finish(std::string name) {
        // Moves the arrays out, so a Builder makes one mesh.
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Unit vector in the XZ plane: 0 degrees is +Z and 90 is +X.
Vector3 Direction(float angleDeg) {
    const float a = angleDeg * Mathf::Deg2Rad;
    return {std::sin(a), 0.0f, std::cos(a)};
}

}  // namespace

std::uint64_t Mesh::NextId() {
    // Ids start at 1, so 0 is never handed out.
    static std::uint64_t next = 0;
    return ++next;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    // Both checks come before the assignment, so a rejected list leaves the old triangles in
    // place. An empty list passes.
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh '", name_, "': triangle list length ", triangles.size(),
                        " is not a multiple of 3");
        return;
    }
    for (std::uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            Debug::LogError("Mesh '", name_, "': triangle index ", index, " is out of range (",
                            vertices_.size(), " vertices)");
            return;
        }
    }
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts from a real vertex, not from zero, so a mesh far from the origin doesn't get a box
    // stretched back to it.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const Vector3& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalised, so larger triangles weigh more in the sum at a
        // shared vertex. Vertices shared between faces come out smooth, and unshared ones flat.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    SetNormals(std::move(normals));
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    Builder b;
    // Signs pick the corner: for size (2, 4, 6), corner(1, -1, 1) is (1, -2, 3). Each face adds
    // its own four vertices, 24 in all, so edges stay hard.
    auto corner = [&](float sx, float sy, float sz) { return Vector3(sx * h.x, sy * h.y, sz * h.z); };
    b.Quad(corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), Vector3::right);
    b.Quad(corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1), corner(-1, -1, -1), Vector3::left);
    b.Quad(corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1), Vector3::up);
    b.Quad(corner(-1, -1, 1), corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), Vector3::down);
    b.Quad(corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1), corner(-1, -1, 1), Vector3::forward);
    b.Quad(corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1), Vector3::back);
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int longitudeSegments, int latitudeSegments) {
    // Fewer than 3 segments around or 2 from pole to pole would enclose no volume, so smaller
    // requests are raised.
    const int lon = std::max(3, longitudeSegments);
    const int lat = std::max(2, latitudeSegments);
    Builder b;
    for (int y = 0; y <= lat; ++y) {
        const float v = static_cast<float>(y) / lat;
        const float theta = v * Mathf::PI;  // from the south pole up
        // Runs to lon inclusive: the last column repeats the first one's positions with u = 1
        // instead of 0, so the texture doesn't run backwards across the seam.
        for (int x = 0; x <= lon; ++x) {
            const float u = static_cast<float>(x) / lon;
            const float phi = u * 2.0f * Mathf::PI;
            const Vector3 n(std::sin(theta) * std::sin(phi), -std::cos(theta),
                            std::sin(theta) * std::cos(phi));
            b.Vertex(n * radius, n, {u, v});
        }
    }
    // Vertices per latitude row, counting the repeated seam column. With lon = 4 a row holds 5, so
    // the cell at y = 1, x = 1 has i0 = 6, i1 = 7, i2 = 11 and i3 = 12.
    const int row = lon + 1;
    for (int y = 0; y < lat; ++y) {
        for (int x = 0; x < lon; ++x) {
            const auto i0 = static_cast<std::uint32_t>(y * row + x), i1 = i0 + 1;
            const auto i2 = static_cast<std::uint32_t>(i0 + row), i3 = i2 + 1;
            // The average of the corner normals points outwards from the cell, which is all
            // Triangle needs to choose the winding.
            const Vector3 facing =
                (b.normals[i0] + b.normals[i1] + b.normals[i2] + b.normals[i3]).normalized();
            b.Triangle(i0, i2, i3, facing);
            // In the bottom row i0 and i1 both sit on the south pole, so this triangle is
            // degenerate and Triangle drops it.
            b.Triangle(i0, i3, i1, facing);
        }
    }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    const int n = std::max(3, segments);
    const float h = height * 0.5f;
    Builder b;
    for (int i = 0; i < n; ++i) {
        // Each segment adds ten vertices of its own, four for the side and three for each cap.
        // With n = 4, segment 1 runs from 90 to 180 degrees.
        const float a0 = 360.0f * i / n, a1 = 360.0f * (i + 1) / n;
        const Vector3 d0 = Direction(a0), d1 = Direction(a1);
        // Side: smooth normals, so each quad has its own corner normals.
        const std::uint32_t s0 =
            b.Vertex(d0 * radius + Vector3(0, -h, 0), d0, {static_cast<float>(i) / n, 0});
        const std::uint32_t s1 = b.Vertex(d0 * radius + Vector3(0, h, 0), d0, {static_cast<float>(i) / n, 1});
        const std::uint32_t s2 =
            b.Vertex(d1 * radius + Vector3(0, h, 0), d1, {static_cast<float>(i + 1) / n, 1});
        const std::uint32_t s3 =
            b.Vertex(d1 * radius + Vector3(0, -h, 0), d1, {static_cast<float>(i + 1) / n, 0});
        // The direction halfway round the segment: 45 degrees for one that runs from 0 to 90.
        const Vector3 facing = Direction((a0 + a1) * 0.5f);
        b.Triangle(s0, s1, s2, facing);
        b.Triangle(s0, s2, s3, facing);
        // Both caps list their corners in the same order; the facing passed to Triangle turns the
        // lower one over.
        for (float side : {1.0f, -1.0f}) {
            const Vector3 up(0, side, 0);
            const std::uint32_t c = b.Vertex(Vector3(0, side * h, 0), up, {0.5f, 0.5f});
            // Maps the cap to a circle of radius 0.5 in texture space, so the rim point at 0
            // degrees gets (0.5, 1).
            const std::uint32_t e0 =
                b.Vertex(d0 * radius + Vector3(0, side * h, 0), up, {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f});
            const std::uint32_t e1 =
                b.Vertex(d1 * radius + Vector3(0, side * h, 0), up, {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f});
            b.Triangle(c, e0, e1, up);
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::RingWedge(float innerRadius, float outerRadius, float height, float startAngleDeg,
                                      float sweepDeg, int segments) {
    // A bad shape gives an empty mesh, not null, so callers can use the result without a check.
    if (innerRadius < 0.0f || outerRadius <= innerRadius || height <= 0.0f || sweepDeg <= 0.0f) {
        Debug::LogError("Mesh::RingWedge: bad shape (inner ", innerRadius, ", outer ", outerRadius,
                        ", height ", height, ", sweep ", sweepDeg, "); making an empty mesh");
        return std::make_shared<Mesh>("RingWedge");
    }
    // A sweep beyond a full turn would lay segments over each other, so 400 becomes 360.
    const float sweep = std::min(sweepDeg, 360.0f);
    const int n = std::max(1, segments);
    const float h = height * 0.5f;
    const Vector3 top(0, h, 0), bottom(0, -h, 0);
    Builder b;
    for (int i = 0; i < n; ++i) {
        // A 90-degree sweep from 30 in 4 segments steps by 22.5, so segment 1 runs from 52.5 to
        // 75.
        const float a0 = startAngleDeg + sweep * i / n, a1 = startAngleDeg + sweep * (i + 1) / n;
        const Vector3 d0 = Direction(a0), d1 = Direction(a1);
        const Vector3 i0 = d0 * innerRadius, i1 = d1 * innerRadius, o0 = d0 * outerRadius,
                      o1 = d1 * outerRadius;
        // With an inner radius of 0 the two inner corners meet, and Quad yields a single triangle
        // for this slice.
        b.Quad(i0 + top, o0 + top, o1 + top, i1 + top, Vector3::up);
        b.Quad(i0 + bottom, i1 + bottom, o1 + bottom, o0 + bottom, Vector3::down);
        // Walls keep flat normals per segment: the ring reads as faceted only at low segment counts.
        const Vector3 out = Direction((a0 + a1) * 0.5f);
        b.Quad(o0 + bottom, o0 + top, o1 + top, o1 + bottom, out);
        // With no hole the inner wall would have no width. It faces -out, towards the axis.
        if (innerRadius > 0.0f) b.Quad(i0 + bottom, i1 + bottom, i1 + top, i0 + top, -out);
    }
    // A full ring closes on itself, so caps would only be hidden inside it.
    if (sweep < 360.0f) {
        const Vector3 s = Direction(startAngleDeg), e = Direction(startAngleDeg + sweep);
        // End caps face away from the wedge, along the tangent.
        const Vector3 startFacing = Vector3::Cross(s, Vector3::up).normalized();
        const Vector3 endFacing = -Vector3::Cross(e, Vector3::up).normalized();
        b.Quad(s * innerRadius + bottom, s * innerRadius + top, s * outerRadius + top,
               s * outerRadius + bottom, startFacing);
        b.Quad(e * innerRadius + bottom, e * innerRadius + top, e * outerRadius + top,
               e * outerRadius + bottom, endFacing);
    }
    return b.Finish("RingWedge");
}

}  // namespace engine
