#include "engine/animation/limb_solver.h"

namespace engine {
namespace {

// Turns the bone so that `child` comes to lie on the line from the bone to the point.
void Aim(SceneObject& bone, const SceneObject& child, Vec3 point) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(Quat::Between(child.Position() - origin, point - origin) * bone.Rotation());
}

}  // namespace

LimbSolver::LimbSolver(SceneObject& model) {
    const auto limb = [&model](HumanoidBone upper, HumanoidBone lower, HumanoidBone tip, Vec3 bendsTowards) {
        return Limb{model.FindBelow(Text(upper)), model.FindBelow(Text(lower)), model.FindBelow(Text(tip)),
                    bendsTowards};
    };
    using enum HumanoidBone;
    LimbOf(IKGoal::LeftFoot) = limb(LeftUpperLeg, LeftLowerLeg, LeftFoot, kForward);
    LimbOf(IKGoal::RightFoot) = limb(RightUpperLeg, RightLowerLeg, RightFoot, kForward);
    LimbOf(IKGoal::LeftHand) = limb(LeftUpperArm, LeftLowerArm, LeftHand, -kForward);
    LimbOf(IKGoal::RightHand) = limb(RightUpperArm, RightLowerArm, RightHand, -kForward);
}

Vec3 LimbSolver::Position(IKGoal goal) const {
    const Limb& limb = limbs_[static_cast<size_t>(goal)];
    return limb.goal ? *limb.goal : limb.tip->Position();
}

void LimbSolver::Solve() {
    for (Limb& limb : limbs_) {
        if (!limb.goal || limb.weight == 0) continue;
        limb.unbent = {limb.upper->LocalRotation(), limb.lower->LocalRotation()};
        Reach(limb, Lerp(limb.tip->Position(), *limb.goal, limb.weight));
    }
}

void LimbSolver::Undo() {
    for (Limb& limb : limbs_) {
        limb.goal.reset();
        limb.weight = 0;
        if (const auto unbent = std::exchange(limb.unbent, std::nullopt)) {
            limb.upper->SetLocalRotation((*unbent)[0]);
            limb.lower->SetLocalRotation((*unbent)[1]);
        }
    }
}

// The two bones and the line to the target form a triangle. Out of reach, the limb points at the target.
void LimbSolver::Reach(const Limb& limb, Vec3 target) {
    const Vec3 root = limb.upper->Position(), along = Normalized(target - root);
    const float upper = Distance(root, limb.lower->Position());
    const float lower = Distance(limb.lower->Position(), limb.tip->Position());
    const float span = std::clamp(Distance(root, target), std::abs(upper - lower), upper + lower);
    if (along == Vec3{} || span == 0) return;

    // Swinging the whole limb first carries the side that it bends to along with it.
    Aim(*limb.upper, *limb.tip, target);
    const Vec3 bend = limb.upper->Rotation() * limb.bendsTowards;
    const Vec3 aside = Normalized(bend - along * Dot(bend, along));
    const float ahead = (upper * upper - lower * lower + span * span) / (2 * span);
    const float out = std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));
    Aim(*limb.upper, *limb.lower, root + along * ahead + aside * out);
    Aim(*limb.lower, *limb.tip, root + along * span);
}

}  // namespace engine
