/*
 * Reads a figure from content and measures distances to it. ReadPath turns each kind into points
 * and a radius, and DistanceTo then needs just one rule for all of them: the distance to the path,
 * less the radius. Middle and Reach bound the same thickened path.
 */
#include "engine/ui/figure.h"

#include <limits>

#include "engine/content/codec.h"

namespace engine {
namespace {

constexpr int kCurvePieces = 36;

float NumberOr(const Node& node, float fallback) {
    return node ? static_cast<float>(node.Number()) : fallback;
}

// Gives 37 points, both ends included. For a full turn the last falls on the first, which leaves a
// closing edge of almost no length.
std::vector<Vec2> Curve(Vec2 radii, float fromDegrees, float toDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i <= kCurvePieces; ++i) {
        const Vec2 unit = Turned({1, 0}, Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kCurvePieces));
        points.push_back({unit.x * radii.x, unit.y * radii.y});
    }
    return points;
}

void Place(Figure& figure, const Node& middle, const Node& turn) {
    // Turned about the origin first and moved afterwards, so a figure turns about its own middle.
    for (Vec2& point : figure.path) point = Turned(point, NumberOr(turn, 0)) + ReadVec2(middle);
}

void ReadPath(Figure& figure, const Node& node, Reader& reader) {
    const auto number = [&node](std::string_view key) { return NumberOr(node.Require(key), 0); };
    figure.closed = !node["line"] && !node["arc"];
    figure.radius = figure.closed ? NumberOr(node["radius"], 0) : number("width") / 2;

    if (node["circle"]) {
        figure.path = {ReadVec2(node["circle"])};
        figure.radius = number("radius");
    } else if (node["oval"]) {
        figure.path = Curve(ReadVec2(node.Require("size")) / 2, 0, 360);
        Place(figure, node["oval"], node["turn"]);
    } else if (node["box"]) {
        const Vec2 half = ReadVec2(node.Require("size")) / 2;
        // Corners can't be rounder than half the shorter side. The path is drawn in by the radius,
        // which the thickening adds back: size 100 by 40 with radius 10 gives corners at 40 and
        // 10.
        figure.radius = std::min({figure.radius, half.x, half.y});
        const float x = half.x - figure.radius, y = half.y - figure.radius;
        figure.path = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
        Place(figure, node["box"], node["turn"]);
    } else if (node["arc"]) {
        figure.path = Curve(Vec2{1, 1} * number("radius"), number("from"), number("to"));
        Place(figure, node["arc"], node["turn"]);
    } else if (const Node points = node[figure.closed ? "polygon" : "line"]) {
        figure.path = ReadAs<std::vector<Vec2>>(points, reader);
    }
    if (figure.path.empty()) node.FailExpecting("a circle, oval, box, polygon, line or arc");
}

}  // namespace

float Figure::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();  // squared
    bool inside = false;
    // A closed path starts with the edge from its last point to its first; an open one starts with
    // an edge of no length.
    Vec2 from = closed ? path.back() : path.front();
    for (const Vec2 to : path) {
        const Vec2 edge = to - from, offset = point - from;
        // An edge of no length, such as a circle's only one, would divide 0 by 0.
        const float along = edge == Vec2{} ? 0 : Clamp01(Dot(offset, edge) / Dot(edge, edge));
        const Vec2 gap = offset - edge * along;
        nearest = std::min(nearest, Dot(gap, gap));
        // Counts the edges that a ray to the right crosses; an odd number means inside. Level
        // edges fail the first test, so `edge.y` is never 0 in the division.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    // A circle of radius 5 is 3 away from a point 8 off its middle, and -5 at the middle itself.
    return (closed && inside ? -1 : 1) * std::sqrt(nearest) - radius;
}

Vec2 Figure::Middle() const {
    Vec2 sum;
    for (const Vec2 point : path) sum = sum + point;
    return sum / static_cast<float>(path.size());
}

float Figure::Reach() const {
    const Vec2 middle = Middle();
    float farthest = 0;
    // Points are enough, since no part of a straight edge is farther from the middle than both its
    // ends.
    for (const Vec2 point : path) farthest = std::max(farthest, Length(point - middle));
    return farthest + radius;
}

void Codec<Figure>::Read(Figure& figure, const Node& node, Reader& reader) {
    node.AllowKeys({"circle", "oval", "box", "polygon", "line", "arc", "size", "radius", "width", "from",
                    "to", "turn", "color", "outline", "outlineColor", "erase", "around"});
    ReadPath(figure, node, reader);
    if (node["color"]) figure.color = ReadColor(node["color"]);
    figure.outline = NumberOr(node["outline"], 0);
    if (node["outlineColor"]) figure.outlineColor = ReadColor(node["outlineColor"]);
    figure.erase = node["erase"] && node["erase"].Bool();
    if (node["around"]) figure.around = node["around"].Int();
}

}  // namespace engine
