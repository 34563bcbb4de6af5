/*
 * Checks that Vibration turns each request into one entry at the device, while VibrationController
 * lets nothing through when there are no player settings.
 */
#include "game/foundation/vibration_controller.h"

#include <array>

#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

using VibrationTest = WorldTest;

TEST_F(VibrationTest, WithoutThePlayersSettingsNoKindReachesTheDevice) {
    // None is tried as well. The loop covers every kind only as long as None is the last
    // enumerator.
    for (int kind = 0; kind <= static_cast<int>(VibrationType::None); ++kind) {
        VibrationController::Vibrate(static_cast<VibrationType>(kind));
    }
    EXPECT_THAT(Entries(EntryKind::Vibrate), testing::IsEmpty());
}

TEST_F(VibrationTest, TheBridgePassesEachRequestToTheDevice) {
    Vibration::Vibrate(400);
    Vibration::Vibrate();
    Vibration::Vibrate(std::array<int64_t, 3>{0, 25, 100}, -1);
    Vibration::Cancel();
    EXPECT_THAT(Entries(EntryKind::Vibrate),
                testing::ElementsAre("vibrate=400", "vibrate", "vibrate=0 25 100 repeat -1", "cancel"));
    EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
}  // namespace game
