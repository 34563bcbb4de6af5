// Inverse kinematics: bends a humanoid's arms and legs so that its hands and feet reach their goals.
#pragma once

#include <array>
#include <optional>

#include "engine/animation/humanoid.h"
#include "engine/scene/scene_object.h"

namespace engine {

class LimbSolver {
public:
    explicit LimbSolver(SceneObject& model);

    Vec3 Position(IKGoal goal) const;
    void SetPosition(IKGoal goal, Vec3 position) { LimbOf(goal).goal = position; }
    void SetWeight(IKGoal goal, float weight) { LimbOf(goal).weight = Clamp01(weight); }

    // Bends the limbs that have a goal and a weight.
    void Solve();
    // Gives the limbs back to the clips, and forgets the goals.
    void Undo();

private:
    struct Limb {
        Ref<SceneObject> upper, lower, tip;
        Vec3 bendsTowards;  // where the knee or elbow points, as the upper bone sees it
        std::optional<Vec3> goal;
        float weight = 0;
        std::optional<std::array<Quat, 2>> unbent;
    };

    Limb& LimbOf(IKGoal goal) { return limbs_[static_cast<size_t>(goal)]; }
    static void Reach(const Limb& limb, Vec3 target);

    std::array<Limb, 4> limbs_;
};

}  // namespace engine
