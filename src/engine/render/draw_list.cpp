/*
 * Gathers what one view shows into a flat array of instances, with lists of batches that point
 * into it. Each gathering starts with Begin, which empties the lists, hands things to Add in a
 * common form of look and basis, and ends with Finish, which sorts the items and packs them. Add
 * picks the mesh detail and splits the items by alpha into solid and see-through ones. Blob
 * shadows skip that path and are packed at once. The view is kept by pointer, so it must live
 * until the gathering ends.
 */
#include "engine/render/draw_list.h"

#include <limits>

#include "engine/render/graphics.h"
#include "engine/render/line.h"
#include "engine/render/markers.h"
#include "engine/render/particles.h"

namespace engine {
namespace {

// A shape gets its fine mesh from this share of the view's height on.
constexpr float kFineFromAtLowQuality = 0.03f;
// A lower share means more fine meshes: a shape that takes up 0.02 of the view's height is fine
// here, but coarse at the low level and in shadows.
constexpr float kFineFromAtHighQuality = 0.01f;
constexpr float kFineFromInShadows = 0.03f;

constexpr float kBlobProbeLift = 0.5f;  // metres above the object, whose feet may be in the ground
constexpr float kBlobReach = 8;         // metres of height over which a blob fades away
constexpr float kBlobClearance = 0.03f;
constexpr Color kBlobColor{0.08f, 0.10f, 0.25f, 0.45f};

constexpr float kMarkerLineWidth = 0.03f;  // metres

// A drop of 0 doubles as "nothing entered yet", which is why SurfaceBelow reports only drops above
// 0.
struct Surface {
    float drop = 0;  // below the point of the search
    Vec3 normal;
};

// Where a plumb line from `from` meets a box or a wedge.
std::optional<Surface> SurfaceBelow(Vec3 from, Shape& shape) {
    const Basis& basis = shape.Drawn().basis;
    // HalfGrid widens the box to the outer copies, so a grid of copies counts as one block, gaps
    // included.
    const Vec3 half = shape.size / 2 + shape.HalfGrid();
    Surface entry;
    float exit = std::numeric_limits<float>::max();
    // Cuts the line down to the inner side of the plane through `point`.
    const auto cut = [&](Vec3 normal, Vec3 point) {
        // Going down by d changes the distance to the plane by -d * normal.y, so the line meets it
        // at d = outside / normal.y. For a level box from y = 1 to y = 2 and a start at y = 3, the
        // top gives an entry at 1 and the underside, -2 / -1, an exit at 2.
        const float outside = Dot(normal, from - point);
        if (std::abs(normal.y) < 1e-5f) {
            // The line runs along an upright plane without crossing it, so a start outside misses
            // the shape altogether. A negative exit rules out every entry.
            if (outside > 0) exit = -1;
        } else if (normal.y < 0) {
            exit = std::min(exit, outside / normal.y);
        } else if (outside / normal.y > entry.drop) {
            entry = {outside / normal.y, normal};
        }
    };
    for (const Vec3 side : {kRight, -kRight, kUp, kDown, kForward, -kForward}) {
        cut(Normalized(basis.Along(side)), basis.origin + basis.Along(Scaled(side, half)));
    }
    if (shape.kind == ShapeKind::Wedge) {
        // The slope holds the z axis and the diagonal through the centre towards +x, +y. The cross
        // product may point either way, so it is turned to the side of the y axis, out of the
        // solid.
        const Vec3 normal = Normalized(Cross(basis.axes[2], basis.Along({half.x, half.y, 0})));
        cut(Dot(normal, basis.axes[1]) > 0 ? normal : -normal, basis.origin);
    }
    // A start inside or below the shape finds nothing, as no entry lies ahead or the exit is
    // already behind.
    return entry.drop > 0 && entry.drop <= exit ? std::optional(entry) : std::nullopt;
}

// The nearest surface of those that are flat and broad enough to bear the blob.
std::optional<Surface> GroundBelow(Vec3 from, const BlobShadow& blob, const std::vector<Shape*>& shapes) {
    std::optional<Surface> nearest;
    for (Shape* shape : shapes) {
        const ShapeKind kind = shape->kind;
        if (kind != ShapeKind::Box && kind != ShapeKind::RoundedBox && kind != ShapeKind::Wedge) continue;
        const Bounds& bounds = shape->Drawn().bounds;
        // Taking y from the bounds themselves leaves only x and z to test, a cheap way to pass
        // over shapes that are not under the point.
        if (!bounds.Contains({from.x, bounds.min.y, from.z})) continue;
        if (std::min(bounds.Size().x, bounds.Size().z) < blob.radius) continue;
        // The object's own parts would otherwise catch its shadow before the ground does.
        if (shape->Object().IsWithin(blob.Object())) continue;
        const std::optional<Surface> surface = SurfaceBelow(from, *shape);
        if (surface && (!nearest || surface->drop < nearest->drop)) nearest = surface;
    }
    return nearest;
}

Basis Turned(Vec3 origin, Quat rotation, float scale = 1) {
    return {origin, {rotation * kRight * scale, rotation * kUp * scale, rotation * kForward * scale}};
}

bool IsOnLayers(const Component& component, LayerMask layers) {
    return layers & MaskOf(component.Object().Layer());
}

}  // namespace

// FindShapes has to come before AddBlobShadows, which looks for the ground among the shapes found,
// and Finish last, since it packs what the others gathered.
void DrawList::GatherPicture(const View& view, int qualityLevel) {
    const bool low = qualityLevel == Graphics::kLowQuality;
    Begin(view, low ? kFineFromAtLowQuality : kFineFromAtHighQuality);
    FindShapes();
    for (Shape* shape : shapes_) AddShape(*shape);
    AddLines();
    AddParticles();
    if (low) AddBlobShadows();
    AddMarkers();
    Finish();
}

void DrawList::GatherShadowCasters(const View& sun) {
    Begin(sun, kFineFromInShadows);
    FindShapes();
    for (Shape* shape : shapes_) {
        if (shape->castsShadow) AddShape(*shape);
    }
    AddLines();
    // Add has already split the items by alpha, so emptying this list keeps whatever has an alpha
    // below 1 from casting a shadow.
    seeThroughItems_.clear();
    Finish();
}

void DrawList::Begin(const View& view, float fineFrom) {
    view_ = &view;
    fineFrom_ = fineFrom;
    instances_.clear();
    for (auto* items : {&solidItems_, &seeThroughItems_}) items->clear();
    for (auto* batches : {&solid_, &blobs_, &seeThrough_}) batches->clear();
}

// With a threshold of 0, any share from 0 up earns the fine mesh. The shapes skip the sight and
// layer tests of FindShapes, but copies in a grid are still tested one by one.
void DrawList::GatherModel(const View& view, const std::vector<Shape*>& shapes) {
    Begin(view, 0);
    shapes_ = shapes;
    for (Shape* shape : shapes_) AddShape(*shape);
    Finish();
}

// A shape at rest keeps its bounds, so one that is out of sight costs a comparison or two.
void DrawList::FindShapes() {
    shapes_.clear();
    for (Shape* shape : Shape::AllLive()) {
        if (view_->Sees(shape->Drawn().bounds) && IsOnLayers(*shape, view_->Layers()))
            shapes_.push_back(shape);
    }
}

void DrawList::AddShape(Shape& shape) {
    const Material* material = shape.material.Pointer();
    const Look look{shape.kind, shape.size, material ? material->color : shape.color,
                    material ? material->glow : shape.glow, shape.rounding};
    const Basis& centre = shape.Drawn().basis;
    if (shape.copies == kOne) return Add(look, centre);

    // Half the diagonal, so that the box around a copy holds it however it is turned: a size of 2
    // x 2 x 1 at scale 1 has a diagonal of 3 and reaches 1.5 each way.
    const Vec3 reach = kOne * (Length(centre.Along(shape.size)) / 2);
    Basis copy = centre;
    for (int x = 0; x < shape.copies.x; ++x) {
        for (int y = 0; y < shape.copies.y; ++y) {
            for (int z = 0; z < shape.copies.z; ++z) {
                const Vec3 place{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
                // The first copy lies HalfGrid before the centre and the next ones a spacing
                // further along the shape's own axes, so the grid turns and scales with the shape.
                copy.origin = centre.origin + centre.Along(Scaled(place, shape.spacing) - shape.HalfGrid());
                if (view_->Sees({copy.origin - reach, copy.origin + reach})) Add(look, copy);
            }
        }
    }
}

void DrawList::AddLines() {
    for (const Line* line : Line::AllLive()) {
        if (!IsOnLayers(*line, view_->Layers())) continue;
        for (size_t i = 1; i < line->PointCount(); ++i) {
            const Vec3 from = line->DrawnPoint(i - 1), to = line->DrawnPoint(i);
            const Vec3 middle = (from + to) / 2, reach = kOne * (Distance(from, to) / 2 + line->width);
            // Two equal points give the capsule no direction to turn to.
            if (from == to || !view_->Sees({middle - reach, middle + reach})) continue;
            // The rounded ends overlap, which closes the joints.
            Add({ShapeKind::Capsule,
                 {line->width, Distance(from, to) + line->width, line->width},
                 line->color},
                Turned(middle, Quat::Between(kUp, to - from)));
        }
    }
}

void DrawList::AddParticles() {
    for (const Ref<ParticleSystem>& system : ParticleSystem::AllPlaying()) {
        if (!system || !IsOnLayers(*system, view_->Layers())) continue;
        const Vec3 proportions = system->shape == ShapeKind::Star ? Vec3{1, 1, 0.35f} : kOne;
        for (const Particle& particle : system->Particles()) {
            const Vec3 size = proportions * system->SizeOf(particle);
            // The box reaches a whole size each way. A cube's corner is only about 0.87 of its
            // size from the centre, so no rotation can bring it outside.
            if (!view_->Sees({particle.position - size, particle.position + size})) continue;
            Add({system->shape, size, system->ColorOf(particle), system->glow, size.x / 4},
                Turned(particle.position, system->RotationOf(particle)));
        }
    }
}

void DrawList::Add(const Look& look, const Basis& basis) {
    const auto& [x, y, z] = basis.axes;
    // Zero when the axes are flattened into a plane, which leaves nothing to draw; the sign tells
    // whether they are mirrored.
    const float volume = Dot(Cross(x, y), z);
    if (volume == 0 || look.color.a <= 0) return;

    // A mirrored shape would show its inside. Every mesh is its own mirror image in z, so that undoes it.
    const auto [core, radii] = Proportions::Of(look.kind, look.size, look.rounding);
    // The radii go into the axes and the core is divided by them, so both are in the same unit.
    // Giving z the sign of the volume makes the volume of the new axes positive for either hand.
    const Instance instance{{basis.origin, {x * radii.x, y * radii.y, z * std::copysign(radii.z, volume)}},
                            {core.x / radii.x, core.y / radii.y, core.z / radii.z},
                            look.glow,
                            look.color};

    // The length along y is left out, so a long thin line is judged by its thickness. A torus is
    // judged by its whole width instead.
    const float girth = 2 * std::max(Length(instance.basis.axes[0]), Length(instance.basis.axes[2]));
    const float curve = look.kind == ShapeKind::Torus ? Length(x) * look.size.x : girth;
    const bool fine = view_->ShareOfHeight(curve, basis.origin) >= fineFrom_;
    (look.color.a < 1 ? seeThroughItems_ : solidItems_)
        .push_back({instance, MeshNumber(look.kind, fine ? Detail::Fine : Detail::Coarse),
                    view_->DepthOf(basis.origin)});
}

void DrawList::AddBlobShadows() {
    for (const BlobShadow* blob : BlobShadow::AllLive()) {
        const Vec3 from = blob->Object().DrawnPose().position + kUp * kBlobProbeLift;
        const Vec3 reach = kOne * blob->radius;
        if (!IsOnLayers(*blob, view_->Layers())) continue;
        // The box stretches down over the full reach, because a blob can be in sight while its
        // object is not.
        if (!view_->Sees({from - reach + kDown * kBlobReach, from + reach})) continue;
        const std::optional<Surface> ground = GroundBelow(from, *blob, shapes_);
        if (!ground || ground->drop >= kBlobReach) continue;

        // Ground 2 metres below the probe gives 0.75, hence a scale of 1.175 radii and an alpha of
        // 0.45 * 0.75, about 0.34. The blob shrinks and fades as the object rises.
        const float nearness = 1 - ground->drop / kBlobReach;
        // Lifted off along the normal, or the quad would share the ground's plane and flicker
        // against it.
        Instance instance{Turned(from + kDown * ground->drop + ground->normal * kBlobClearance,
                                 Quat::Between(kForward, ground->normal),
                                 blob->radius * Lerp(0.8f, 1.3f, nearness))};
        instance.color = kBlobColor;
        instance.color.a *= nearness;
        Append(blobs_, MeshNumber(ShapeKind::Quad, Detail::Coarse), instance);
    }
}

// Unlit, so that their colours read as they are meant.
void DrawList::AddMarkers() {
    Markers* markers = World::Current().Find<Markers>();
    if (!markers || !markers->shown) return;
    for (const Markers::Mark& mark : markers->Gather()) {
        switch (mark.kind) {
            case Markers::Kind::Line:
                if (mark.from == mark.to) break;
                Add({ShapeKind::Capsule,
                     {kMarkerLineWidth, Distance(mark.from, mark.to) + kMarkerLineWidth, kMarkerLineWidth},
                     mark.color,
                     1},
                    Turned((mark.from + mark.to) / 2, Quat::Between(kUp, mark.to - mark.from)));
                break;
            case Markers::Kind::Box:
                // For all kinds but lines, `from` is the centre and `to` holds the size.
                Add({ShapeKind::Box, mark.to, mark.color, 1}, Turned(mark.from, mark.turn));
                break;
            case Markers::Kind::Sphere:
                Add({ShapeKind::Sphere, mark.to, mark.color, 1}, Turned(mark.from, Quat{}));
                break;
            case Markers::Kind::Solid:
                Add({mark.shape, mark.to, mark.color, 1}, Turned(mark.from, mark.turn));
                break;
        }
    }
}

// Sorting solid items by mesh first gives one batch per mesh, so the order by depth holds only
// within a batch.
void DrawList::Finish() {
    // Solid things go from front to back, so that few pixels are shaded twice.
    std::ranges::sort(solidItems_, {}, [](const Item& item) { return std::pair(item.mesh, item.depth); });
    // Blending needs the farthest first whatever the mesh, so batches may be short: a sphere at 9,
    // a box at 7 and a sphere at 5 make three.
    std::ranges::sort(seeThroughItems_, std::greater{}, &Item::depth);
    for (const Item& item : solidItems_) Append(solid_, item.mesh, item.instance);
    for (const Item& item : seeThroughItems_) Append(seeThrough_, item.mesh, item.instance);
}

// A batch covers a contiguous run of instances_, so one list must be filled completely before the
// next is begun; instances added in between would fall into the wrong run.
void DrawList::Append(std::vector<Batch>& batches, int mesh, const Instance& instance) {
    if (batches.empty() || batches.back().mesh != mesh)
        batches.push_back({mesh, static_cast<int>(instances_.size())});
    ++batches.back().count;
    instances_.push_back(instance);
}

}  // namespace engine
