/*
 * Builds meshes by carrying a profile round a rim, and holds the tools that join such meshes.
 * `AddSides` makes the walls for both sweeps, and `AddFace` closes them with flat faces. Vertices
 * are appended to whatever the mesh holds already, so indices are counted from its size at the
 * start. Walls and faces do not share vertices; `Weld` can join those that agree in place and
 * normal.
 */
#include "engine/models/sweep.h"

#include "engine/models/polygon.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <map>

namespace Engine
{
namespace
{

// Angle 0 of a rim points to +Z, and growing angles turn towards +X.
Vec3 OnGround(Vec2 rimVector)
{
    return {rimVector.y, 0, rimVector.x};
}

// `growth` says how far a rim point moves for each metre that the profile goes outwards, so a
// profile x of 0 lies on the rim itself.
Vec3 PlaceOf(const ContourPoint& rim, Vec2 profile)
{
    return OnGround(rim.position + rim.growth * profile.x) + kUp * profile.y;
}

/// Leaves out the slivers that arise at poles and sharp corners.
void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c)
{
    const auto apart = [&](size_t one, size_t other) {
        return glm::distance(mesh.vertices[one].position, mesh.vertices[other].position) > kSamePlace;
    };
    if (apart(a, b) && apart(b, c) && apart(c, a))
        for (const size_t index : {a, b, c})
            mesh.solid.push_back(static_cast<uint32_t>(index));
}

// Lays one row of vertices for each profile point. Neither direction wraps round, so a closed rim
// must end with a repeat of its first point.
void AddSides(Mesh& mesh, const Contour& rim, const Contour& profile)
{
    const size_t first = mesh.vertices.size();
    for (const ContourPoint& level : profile)
        for (const ContourPoint& around : rim)
            mesh.vertices.push_back(
                {PlaceOf(around, level.position), OnGround(around.normal) * level.normal.x + kUp * level.normal.y});

    for (size_t level = 0; level + 1 < profile.size(); ++level)
        for (size_t around = 0; around + 1 < rim.size(); ++around)
        {
            // With 5 points in the rim and `first` at 0, level 1 and point 2 give 7, and 12 is
            // right above it.
            const size_t below = first + level * rim.size() + around;
            const size_t above = below + rim.size();
            AddTriangle(mesh, below, below + 1, above + 1);
            AddTriangle(mesh, below, above + 1, above);
        }
}

/// Fills `contour`, grown by `growth`, as a flat face that `place` puts into space.
template <class Place>
void AddFace(Mesh& mesh, const Contour& contour, float growth, Vec3 normal, Place place)
{
    // One vertex for each contour point, used or not, so that the indices from `Triangulate` need
    // only `first` added.
    const size_t first = mesh.vertices.size();
    std::vector<Vec2> corners;
    for (const ContourPoint& point : contour)
    {
        corners.push_back(point.position + point.growth * growth);
        mesh.vertices.push_back({place(corners.back()), normal});
    }
    const Vec3 origin = place(Vec2(0));
    // Tests whether `place` turns anticlockwise corners towards `normal`. With `OnGround` they
    // face up, so a top keeps their order and a bottom has it swapped.
    const bool isFront = glm::dot(glm::cross(place(Vec2(1, 0)) - origin, place(Vec2(0, 1)) - origin), normal) > 0;
    for (const auto& [a, b, c] : Triangulate(corners))
        AddTriangle(mesh, first + a, first + (isFront ? b : c), first + (isFront ? c : b));
}

// The cut through a revolved shape can be filled if the profile closes by itself or along the
// axis.
bool EnclosesArea(const Contour& profile)
{
    const Vec2 start = profile.front().position;
    const Vec2 end = profile.back().position;
    return glm::distance(start, end) < kSamePlace || std::max(start.x, end.x) < kSamePlace;
}

} // namespace

void AddRevolved(Mesh& mesh, const Contour& profile, float radians, const Fineness& fineness)
{
    float widest = 0;
    for (const ContourPoint& point : profile)
        widest = std::max(widest, point.position.x);
    Contour rim;
    // A rim of radius 0 has all its points on the axis and differs only in direction, so the
    // profile's x becomes the distance from the axis.
    AddArc(rim, Vec2(0), 0, -radians / 2, radians / 2, fineness.Steps(widest, radians));
    AddSides(mesh, rim, profile);

    // Anything above 359.5 degrees counts as a full turn, which leaves no cut to fill.
    if (radians > 2 * kPi - kRadiansPerDegree / 2 || !EnclosesArea(profile))
        return;
    // The cross product points the way the angle grows. The face at the start looks against it and
    // the one at the end along it, both out of the solid.
    for (const auto& [end, side] : {std::pair(rim.front(), -1.0f), std::pair(rim.back(), 1.0f)})
        AddFace(mesh, profile, 0, glm::cross(kUp, OnGround(end.normal)) * side,
                [&, &at = end](Vec2 point) { return PlaceOf(at, point); });
}

void AddPrism(Mesh& mesh, const Contour& rim, float height, float bevel, const Fineness& fineness)
{
    // Keeps the lower and the upper rounding from overlapping: a height of 0.2 allows 0.1. It also
    // makes the bevel 0 for a flat shape, whose face then keeps its full size.
    bevel = std::min(bevel, height / 2);
    AddFace(mesh, rim, -bevel, kUp, [&](Vec2 point) { return OnGround(point) + kUp * height; });
    if (height == 0)
        return;
    AddFace(mesh, rim, -bevel, -kUp, OnGround);

    Contour profile{{{0, 0}, {1, 0}}, {{0, height}, {1, 0}}};
    if (bevel > 0)
    {
        const int steps = fineness.Steps(bevel, kPi / 2);
        profile.clear();
        // The arcs start and end at x = -`bevel`, exactly where the drawn-in bottom and top faces
        // have their edges.
        AddArc(profile, {-bevel, bevel}, bevel, -kPi / 2, 0, steps);
        AddArc(profile, {-bevel, height - bevel}, bevel, 0, kPi / 2, steps);
    }
    AddSides(mesh, rim, profile);
}

// Only `solid` is walked and renumbered, so the mesh must not hold shadowless or translucent
// triangles yet.
void Weld(Mesh& mesh)
{
    constexpr float kSameNormal = 1e-3f;
    constexpr uint32_t kUnseen = UINT32_MAX;
    std::map<std::array<int64_t, 6>, uint32_t> known;
    std::vector<uint32_t> moved(mesh.vertices.size(), kUnseen);
    std::vector<MeshVertex> kept;
    for (uint32_t& index : mesh.solid)
    {
        if (moved[index] == kUnseen)
        {
            const MeshVertex& vertex = mesh.vertices[index];
            std::array<int64_t, 6> key{};
            for (int axis = 0; axis < 3; ++axis)
            {
                // Rounding puts each vertex into a cell, and the first one in a cell stands for
                // all. Two close vertices on either side of a cell's border stay apart.
                key[axis] = std::llround(vertex.position[axis] / kSamePlace);
                key[axis + 3] = std::llround(vertex.normal[axis] / kSameNormal);
            }
            const auto [entry, isNew] = known.try_emplace(key, static_cast<uint32_t>(kept.size()));
            if (isNew)
                kept.push_back(vertex);
            moved[index] = entry->second;
        }
        index = moved[index];
    }
    mesh.vertices = std::move(kept);
}

// `piece` must not be `mesh` itself, as the loops read the one while the other grows.
void Append(Mesh& mesh, const Mesh& piece, const Mat4& matrix)
{
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scaling. A
    // flattening matrix has no inverse.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    for (MeshVertex vertex : piece.vertices)
    {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
        mesh.vertices.push_back(vertex);
    }

    // Mirroring turns triangles inside out, so their corners are then taken as 0, 2, 1.
    const size_t second = glm::determinant(Mat3(matrix)) < 0 ? 2 : 1;
    for (const auto list : {&Mesh::solid, &Mesh::shadowless, &Mesh::translucent})
        for (size_t triangle = 0; triangle < (piece.*list).size(); triangle += 3)
            for (const size_t corner : {size_t(0), second, 3 - second})
                (mesh.*list).push_back(first + (piece.*list)[triangle + corner]);
}

} // namespace Engine
