// Ballistic throws: the launch velocity that reaches a point, where a throw comes down, and its drawn arc.
// Gravity is given as a positive number of metres per second squared, pulling along -y.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class ProjectileMotion final : public Component {
public:
    // The first one that woke.
    static inline Ref<ProjectileMotion> Instance;

    // Gives the object's rigid body the velocity that carries it from launchPos to targetPos, leaving at
    // `Degree` above the horizontal, and returns it. The throw goes towards +z, however far it is along z;
    // the x component follows in proportion. The two points must differ in z.
    static Vec3 LaunchToPositionWithDegree(SceneObject& objectToLaunch, float Degree, Vec3 launchPos,
                                           Vec3 targetPos, float gravity);

    // Where the flight passes the target's z, timed by the horizontal distance to the target.
    static Vec3 PredictHitPosition(Vec3 initialPosition, Vec3 velocity, float gravity, Vec3 targetPos);
    // Where it comes back down to the starting height.
    static Vec3 PredictDropPosition(Vec3 initialPosition, Vec3 velocity, float gravity);
    // Where it comes down to that height, on the way down.
    static Vec3 PredictDropPosition(Vec3 initialPosition, Vec3 velocity, float gravity, float yPosition);
    static float PredictMaxHeight(Vec3 initialPosition, Vec3 velocity, float gravity);
    // The lower of the two elevations, in degrees, at which a throw at speed v reaches `to`, the distance
    // being taken along z; 45 when v is too slow for any.
    static float CalcAngleOfElevation(Vec3 from, Vec3 to, float v, float g);

    // Shows the flight up to its drop point on the line of `lineRenderer`.
    void DrawProjectileLine(Vec3 initialPosition, Vec3 velocity, float gravity);

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;

    Ref<SceneObject> lineRenderer;
    std::vector<Vec3> linePositions = std::vector<Vec3>(10);
};

}  // namespace game
