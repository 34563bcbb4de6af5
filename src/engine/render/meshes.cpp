/*
 * Builds the unit meshes from two kinds of part: flat faces with vertices of their own for hard
 * edges, and rings with shared vertices for smooth surfaces. Both end in the same triangle step,
 * which settles the winding by the normals. BuildMesh picks the maker and the number of sides, and
 * Proportions::Of gives the core and radii that fit the mesh to a size. The two must agree on what
 * each shape puts in its core.
 */
#include "engine/render/meshes.h"

namespace engine {
namespace {

constexpr int kCoarseSides = 8;  // of a circle; multiples of four
constexpr int kFineSides = 16;
constexpr float kStarNotch = 0.5f;  // share of the radius of its tips
constexpr float kThinnest = 1e-3f;  // metres; normals are divided by the radii

// On the unit circle around the y axis.
Vec3 Around(int step, int steps) {
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), 0, std::sin(angle)};
}

// Turns it so that it faces the way of its normals, and leaves out one that has no area.
void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c) {
    const auto& v = mesh.vertices;
    // Measured with a core of 2 and radii of 1, so that pieces pushed apart by the core have area
    // between them and a ring's inner side does not shrink to a point, as it would with a core of
    // 1.
    const auto place = [&v](size_t i) { return v[i].core * 2 + v[i].offset; };
    const float facing =
        Dot(Cross(place(b) - place(a), place(c) - place(a)), v[a].normal + v[b].normal + v[c].normal);
    // Drops the empty halves of quads, such as those at a ball's poles or a cone's tip.
    if (std::abs(facing) < 1e-4f) return;
    if (facing < 0) std::swap(b, c);
    for (const size_t index : {a, b, c}) mesh.indices.push_back(static_cast<uint16_t>(index));
}

// A flat, convex face, whose outside is the side away from `inside`.
void AddFace(Mesh& mesh, const std::vector<Vec3>& corners, Vec3 inside = {}) {
    // The first three corners give the plane, so they must not lie in one line.
    Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (Dot(normal, corners[0] - inside) < 0) normal = -normal;
    const size_t first = mesh.vertices.size();
    for (const Vec3 corner : corners) mesh.vertices.push_back({{}, corner, normal});
    for (size_t i = 2; i < corners.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

// A smooth surface of `rows` rings, each closed and of `columns` vertices.
template <class VertexAt>
void AddRings(Mesh& mesh, int rows, int columns, VertexAt vertexAt) {
    const size_t first = mesh.vertices.size();
    // The column wraps, so the one after the last is column 0 and the ring closes. Rows do not
    // wrap.
    const auto index = [=](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(row, column));
    }
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddTriangle(mesh, index(row - 1, column), index(row - 1, column + 1), index(row, column));
            AddTriangle(mesh, index(row, column), index(row - 1, column + 1), index(row, column + 1));
        }
    }
}

std::vector<Vec3> Circle(int sides, float height) {
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(Around(i, sides) + kUp * height);
    return corners;
}

std::vector<Vec3> Shifted(std::vector<Vec3> corners, Vec3 by) {
    for (Vec3& corner : corners) corner += by;
    return corners;
}

// An outline in the x-y plane, drawn out along z.
Mesh Extruded(const std::vector<Vec3>& outline) {
    // The origin would not do here: it lies on the slanted side of a wedge, where it could not
    // tell outside from inside.
    const Vec3 inside = (outline[0] + outline[1] + outline[2]) / 3;
    Mesh mesh;
    AddFace(mesh, Shifted(outline, kForward), inside);
    AddFace(mesh, Shifted(outline, -kForward), inside);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddFace(mesh, {a - kForward, b - kForward, b + kForward, a + kForward}, inside);
    }
    return mesh;
}

Mesh TwoSided(const std::vector<Vec3>& outline) {
    Mesh mesh;
    // Each call puts its inside on the other side of the plane, which gives two sets of vertices
    // with opposite normals.
    AddFace(mesh, outline, kForward);
    AddFace(mesh, outline, -kForward);
    return mesh;
}

// A sphere, cut between its halves or its quarters (or both), so that the core can push the pieces apart.
Mesh Ball(int sides, bool cutHalves, bool cutQuarters) {
    const int quarter = sides / 4;
    Mesh mesh;
    // A cut repeats the row or column where it runs. With 8 sides and both cuts there are 6 rows
    // of 12 columns: rows 2 and 3 both lie on the equator, and columns 2 and 3 point the same way
    // but belong to different quarters.
    AddRings(mesh, 2 * quarter + 1 + cutHalves, sides + 4 * cutQuarters, [=](int row, int column) {
        const bool upper = row > quarter;
        const Vec3 latitude = Around(row - quarter - (cutHalves && upper), sides);
        const int piece = cutQuarters ? column / (quarter + 1) : 0;
        const Vec3 normal = Around(column - piece, sides) * latitude.x + kUp * latitude.z;
        const Vec3 corner = cutQuarters ? Around(2 * piece + 1, 8) * std::sqrt(2.0f) : Vec3{};
        return MeshVertex{corner + kUp * (cutHalves ? (upper ? 1.0f : -1.0f) : 0.0f), normal, normal};
    });
    return mesh;
}

Mesh RoundedBox(int sides) {
    Mesh mesh = Ball(sides, true, true);
    // The ball's poles are spread over four corners, which leaves a square hole at the top and the
    // bottom. Row 0 is its centre and row 1 its corners.
    for (const Vec3 normal : {kUp, kDown}) {
        AddRings(mesh, 2, 4, [=](int row, int column) {
            const Vec3 corner = Around(2 * column + 1, 8) * std::sqrt(2.0f * static_cast<float>(row));
            return MeshVertex{corner + normal, normal, normal};
        });
    }
    return mesh;
}

// An icosahedron that stands on a corner.
Mesh Gem() {
    constexpr float kRingHeight = 0.447f;
    const auto corner = [](int i) { return Around(i, 10) + kUp * (i % 2 ? -kRingHeight : kRingHeight); };
    Mesh mesh;
    // Even corners stand above the middle and odd ones below. Each step adds a triangle of the
    // middle band and one up or down to a tip, 20 in all.
    for (int i = 0; i < 10; ++i) {
        AddFace(mesh, {corner(i), corner(i + 1), corner(i + 2)});
        AddFace(mesh, {corner(i), corner(i + 2), i % 2 ? kDown : kUp});
    }
    return mesh;
}

// A cylinder for a top radius of 1, a cone for 0.
Mesh Tapered(int sides, float topRadius) {
    Mesh mesh;
    AddRings(mesh, 2, sides, [=](int row, int column) {
        const Vec3 out = Around(column, sides);
        // The side leans in by 1 - topRadius over a height of 2, and the normal is at right angles
        // to that: 2 out and 1 up for a cone.
        return MeshVertex{
            {}, row ? out * topRadius + kUp : out + kDown, Normalized(out * 2 + kUp * (1 - topRadius))};
    });
    AddFace(mesh, Circle(sides, -1));
    if (topRadius > 0) AddFace(mesh, Circle(sides, 1));
    return mesh;
}

Mesh Pyramid() {
    const std::vector<Vec3> base{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}};
    Mesh mesh;
    AddFace(mesh, base);
    for (size_t i = 0; i < base.size(); ++i) AddFace(mesh, {base[i], base[(i + 1) % base.size()], kUp});
    return mesh;
}

Mesh Torus(int sides) {
    const int tubeSides = sides / 2, ringSides = sides * 3 / 2;
    Mesh mesh;
    // One row more than the tube has sides, since the last must repeat the first to close the
    // tube.
    AddRings(mesh, tubeSides + 1, ringSides, [=](int row, int column) {
        const Vec3 out = Around(column, ringSides), tube = Around(row, tubeSides);
        const Vec3 normal = out * tube.x + kUp * tube.z;
        return MeshVertex{out, normal, normal};
    });
    return mesh;
}

// On the unit circle in the x-y plane, from the top.
Vec3 Upright(int step, int steps) {
    const Vec3 flat = Around(step, steps);
    return {flat.z, flat.x, 0};
}

Mesh Star() {
    const auto corner = [](int i) { return Upright(i, 10) * (i % 2 ? kStarNotch : 1); };
    Mesh mesh;
    for (int i = 0; i < 10; ++i) {
        // A star is not convex, so it is built of triangles from each rim edge to a hub in front
        // and one behind.
        for (const Vec3 hub : {kForward, -kForward}) AddFace(mesh, {corner(i), corner(i + 1), hub});
    }
    return mesh;
}

Mesh Disc(int sides) {
    std::vector<Vec3> outline;
    for (int i = 0; i < sides; ++i) outline.push_back(Upright(i, sides));
    return TwoSided(outline);
}

}  // namespace

Mesh BuildMesh(ShapeKind kind, Detail detail) {
    const int sides = detail == Detail::Fine ? kFineSides : kCoarseSides;
    const std::vector<Vec3> square{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    switch (kind) {
        case ShapeKind::Box:
            return Extruded(square);
        case ShapeKind::RoundedBox:
            // 4 or 12 sides, still a multiple of four; the four repeated columns bring its rings
            // to 8 or 16.
            return RoundedBox(sides - 4);
        case ShapeKind::Sphere:
            return Ball(sides, false, false);
        case ShapeKind::Gem:
            return Gem();
        case ShapeKind::Cylinder:
            return Tapered(sides, 1);
        case ShapeKind::Cone:
            return Tapered(sides, 0);
        case ShapeKind::Pyramid:
            return Pyramid();
        case ShapeKind::Capsule:
            return Ball(sides, true, false);
        case ShapeKind::Wedge:
            return Extruded({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}});
        case ShapeKind::Prism:
            return Extruded({{-1, -1, 0}, {1, -1, 0}, kUp});
        case ShapeKind::Torus:
            return Torus(sides);
        case ShapeKind::Star:
            return Star();
        case ShapeKind::Disc:
            return Disc(sides * 3 / 2);
        case ShapeKind::Quad:
            break;
    }
    return TwoSided(square);
}

Proportions Proportions::Of(ShapeKind kind, Vec3 size, float rounding) {
    const Vec3 half =
        Vec3{std::max(size.x, kThinnest), std::max(size.y, kThinnest), std::max(size.z, kThinnest)} / 2;
    Vec3 radii = half;
    // For a capsule of size 1, 2, 1 the halves are 0.5, 1, 0.5; the radii become 0.5 each and the
    // core 0, 0.5, 0.
    if (kind == ShapeKind::Capsule) radii.y = std::min({half.x, half.y, half.z});
    if (kind == ShapeKind::Torus) radii = kOne * half.y;
    if (kind == ShapeKind::RoundedBox) {
        // No radius exceeds the smallest half, or the core would turn negative.
        radii = kOne * std::min({std::max(rounding, kThinnest), half.x, half.y, half.z});
    }
    return {half - radii, radii};
}

}  // namespace engine
