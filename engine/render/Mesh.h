#pragma once
// Triangle mesh data. Front faces wind clockwise seen from the front (cross(b - a, c - a) points
// out of the face), as the engine expects; the GL back end culls accordingly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Bounds.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting vertices recomputes the bounds; every change bumps the version the renderer watches.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Indices past the vertex count are rejected with an error and the old triangles kept.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Face normals averaged per vertex.
    void RecalculateNormals();

    std::uint64_t version() const { return version_; }
    // An id that differs between live meshes, for caches keyed by mesh.
    std::uint64_t id() const { return id_; }

    // Procedural shapes, centred on the origin.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudeSegments = 24,
                                        int latitudeSegments = 16);
    // Along Y, from -height/2 to height/2, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // A sector of a flat ring in the XZ plane, from y = -height/2 to height/2. Angles are degrees
    // about +Y measured from +Z towards +X, as a transform's Y rotation turns: the direction of
    // angle a is (sin a, 0, cos a). The wedge covers [start, start + sweep].
    static std::shared_ptr<Mesh> RingWedge(float innerRadius, float outerRadius, float height,
                                           float startAngleDeg, float sweepDeg, int segments = 16);

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t id_ = NextId();

    static std::uint64_t NextId();
};

}  // namespace engine
