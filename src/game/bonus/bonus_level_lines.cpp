/*
 * Links each lane point to one point of the following line, and keeps the link's position and
 * direction for the runner's steering. LinkedPoint picks the index both for Initialize, which
 * stores the result, and for DrawMarkers, which works it out afresh on each call, so a change to
 * the rule reaches both.
 */
#include "game/bonus/bonus_level_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/content/field_table.h"
#include "engine/render/markers.h"

namespace game {
namespace {

constexpr Color kLinkColor{1, 0.85f, 0.2f, 1};
constexpr Color kPointColor{1, 1, 1, 1};
constexpr float kPointMarker = 0.15f;  // metres

// Which point of a next line of `next` points the point `j` of a line of `count` points is linked to.
int LinkedPoint(int j, int count, int next) {
    if (next == 1) return 0;
    if (next == count) return j;
    // A lone point goes to the middle or left of it: 2 or 3 points ahead give 0, 4 or 5 give 1.
    if (count == 1) return next / 2 - 1;
    if (next > count) {
        // Spreads the points over the wider line: from 2 to 5, point 0 gets 0 and point 1 gets
        // floor(2.5) = 2.
        const int k = static_cast<int>(std::floor(static_cast<float>(next) / static_cast<float>(count) * j));
        return std::clamp(k, 0, next - 1);
    }
    // Fewer points ahead: each keeps its own index while there is one, the rest go to the outermost.
    return std::min(j, next - 1);
}

}  // namespace

void BonusLevelLines::Initialize() {
    SingletonBehaviour::Initialize();
    for (size_t i = 0; i < Lines.size(); ++i) {
        BonusLevelLine& line = Lines[i];
        const int count = static_cast<int>(line.Points.size());
        // Sized before the last line is skipped, so that an index valid for Points is valid for
        // these lists on every line.
        line.Directions.assign(count, Vec3{});
        line.NextNodes.assign(count, Vec3{});
        if (!HasNextLine(static_cast<int>(i))) continue;

        const BonusLevelLine& next = Lines[i + 1];
        const int nextCount = static_cast<int>(next.Points.size());
        for (int j = 0; j < count; ++j) {
            const int k = LinkedPoint(j, count, nextCount);
            line.NextNodes[j] = next.Points.at(k)->Position();
            line.Directions[j] = Normalized(line.NextNodes[j] - line.Points[j]->Position());
            if (count == 1 && nextCount > 1) {
                Log("Current length is 1, next length : ", nextCount, " middle : ", k,
                    " midpoint : ", line.NextNodes[j]);
            }
        }
    }
}

void BonusLevelLines::DrawMarkers(Markers& markers) const {
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::vector<Ref<SceneObject>>& points = Lines[i].Points;
        for (const Ref<SceneObject>& point : points) {
            if (point) markers.WireSphere(point->Position(), kPointMarker, kPointColor);
        }
        if (!HasNextLine(static_cast<int>(i))) continue;
        const std::vector<Ref<SceneObject>>& next = Lines[i + 1].Points;
        const int count = static_cast<int>(points.size());
        const int nextCount = static_cast<int>(next.size());
        for (int j = 0; j < count; ++j) {
            const int k = LinkedPoint(j, count, nextCount);
            // An empty next line yields index -1, and an unset point has no position to draw from;
            // both are passed over here.
            if (k < 0 || k >= nextCount || !points[j] || !next[k]) continue;
            markers.Line(points[j]->Position(), next[k]->Position(), kLinkColor);
        }
    }
}

// With three lines it is true for -1, 0 and 1, and false for 2.
bool BonusLevelLines::HasNextLine(int currentIndex) const {
    return currentIndex + 1 < static_cast<int>(Lines.size());
}

// Throws past the last line, so ask HasNextLine with the same index first. The reference points
// into Lines.
const BonusLevelLines::BonusLevelLine& BonusLevelLines::GetNextLine(int currentLinePart) const {
    return Lines.at(currentLinePart + 1);
}

// Only the points are described; Initialize derives the other two lists from them.
void BonusLevelLines::BonusLevelLine::Describe(FieldTable& table) {
    table.Required("Points", Points);
}

void BonusLevelLines::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Required("Lines", Lines);
}

}  // namespace game
