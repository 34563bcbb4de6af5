// The bones of a two-legged model, and the limbs that can be made to reach for a point.
#pragma once

#include "engine/core/text.h"

namespace engine {

// A model's bone is the object of that name.
enum class HumanoidBone {
    Hips,
    Spine,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline EnumNames NamesOf(HumanoidBone) {
    return {"Hips",         "Spine",         "Head",          "LeftUpperArm",  "LeftLowerArm",
            "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
            "LeftLowerLeg", "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot"};
}

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline EnumNames NamesOf(IKGoal) {
    return {"LeftFoot", "RightFoot", "LeftHand", "RightHand"};
}

}  // namespace engine
