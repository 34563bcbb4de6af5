#include "engine/animation/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Every ease runs from 0 to 1; "In" is below the straight line early on and "Out" the mirror image of "In";
// "InOut" is "In" at half the time, then "Out". Sine, Quad and Cubic never turn back, Back swings out by a
// tenth on the gentle side, and Elastic swings to and fro there.
TEST(EaseTest, EachFamilyGoesFromZeroToOneInItsOwnWayInEachOfItsThreeForms) {
    const struct {
        Ease in, out, inOut;
        float least;  // of the In form, between its ends
        float atAQuarter;
    } families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine, 0, 0.0761f},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0, 0.0625f},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0, 0.0156f},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack, -0.1f, -0.0641f},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.37f, -0.0055f},
    };
    constexpr int kSteps = 1000;
    for (const auto& family : families) {
        const std::string name = Text(family.in);
        float least = 0, before = 0;
        bool turnsBack = false;
        for (const Ease ease : {family.in, family.out, family.inOut}) {
            EXPECT_EQ(Eased(ease, 0), 0) << Text(ease);
            EXPECT_EQ(Eased(ease, 1), 1) << Text(ease);
        }
        for (int step = 1; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const float in = Eased(family.in, t);
            least = std::min(least, in);
            turnsBack = turnsBack || in < before;
            before = in;
            EXPECT_NEAR(Eased(family.out, t), 1 - Eased(family.in, 1 - t), 1e-5f) << name << " at " << t;
            const float inOut =
                t < 0.5f ? Eased(family.in, 2 * t) / 2 : 0.5f + Eased(family.out, 2 * t - 1) / 2;
            EXPECT_NEAR(Eased(family.inOut, t), inOut, 1e-5f) << name << " at " << t;
        }
        EXPECT_NEAR(least, family.least, 0.01f) << name;
        EXPECT_EQ(turnsBack, family.least < 0) << name;
        EXPECT_NEAR(Eased(family.in, 0.25f), family.atAQuarter, 1e-3f) << name;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::Linear, 0.3f), 0.3f);
    EXPECT_EQ(Eased(Ease::OutBack, 1.5f), 1) << "beyond the end";
    EXPECT_EQ(Eased(Ease::InBack, -0.5f), 0) << "before the start";
}

}  // namespace
}  // namespace engine
