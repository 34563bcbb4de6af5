// Works out how far a dynamic body's shapes can move among the obstacles. It moves nothing itself.
#pragma once

#include <optional>
#include <span>

#include "engine/physics/bullet/fixture.h"

namespace engine {

class Sweep {
public:
    // Ground is what is flat enough to walk on.
    enum class Ground { Stops, Passes };

    // `freedom` is 1 along each axis on which the body may move.
    Sweep(Simulation& simulation, std::span<Fixture* const> solids, const btVector3& freedom)
        : simulation_(simulation), solids_(solids), freedom_(freedom) {}

    // What is left of the move when it slides along whatever is in the way.
    btVector3 Slide(btVector3 move, Ground ground) const;
    // Raises a move that would end in the ground. Answers the ground's normal if it then ends on it.
    std::optional<btVector3> StandOnGround(btVector3& move) const;

private:
    // Calls `visit(shape, place, obstacle)` for what each solid, shifted by `offset`, may meet on `move`.
    template <class Visit>
    void ForEachObstacle(const btVector3& offset, const btVector3& move, const Visit& visit) const;

    Simulation& simulation_;
    std::span<Fixture* const> solids_;
    btVector3 freedom_;
};

}  // namespace engine
