// The bonus level's lanes: a row of lines along +x, each a row of lane points across the course. Every point
// is linked to a point of the next line, and the bonus runner follows the segment from its lane's point to
// that link until it passes the link's x.
#pragma once

#include <vector>

#include "game/foundation/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class BonusLevelLines final : public SingletonBehaviour<BonusLevelLines> {
public:
    struct BonusLevelLine {
        std::vector<Ref<SceneObject>> Points;  // lane 0 first
        // Per point, built when the lanes wake; zero on the last line.
        std::vector<Vec3> Directions;  // of unit length, towards the linked point
        std::vector<Vec3> NextNodes;   // the linked point's position

        void Describe(FieldTable& table);
    };

    std::vector<BonusLevelLine> Lines;

    bool HasNextLine(int currentIndex) const;
    // The line after that one; -1 gives the first.
    const BonusLevelLine& GetNextLine(int currentLinePart) const;

    void Describe(FieldTable& table) override;
    // Each point's link to the next line, as the lanes were built, from where the points stand now.
    void DrawMarkers(Markers& markers) const override;

protected:
    // Built once: points moved later are not followed.
    void Initialize() override;
};

}  // namespace game
