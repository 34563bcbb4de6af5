/*
 * Supplies the daylight of the sky that was listed last, or a built-in fine day when none is live,
 * and rejects unusable settings on loading.
 */
#include "engine/render/sky.h"

#include "engine/content/field_table.h"

namespace engine {

const Daylight& Sky::CurrentDaylight() {
    // Static, because a reference to it is returned.
    static constexpr Daylight kFineDay;
    return AllLive().empty() ? kFineDay : AllLive().back()->daylight;
}

void Sky::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("zenith", daylight.zenith);
    table.Field("horizon", daylight.horizon);
    table.Field("sunDirection", daylight.sunDirection);
    table.Field("sunLight", daylight.sunLight);
    table.Field("skyLight", daylight.skyLight);
    table.Field("groundLight", daylight.groundLight);
    table.Field("fogStart", daylight.fogStart);
    table.Field("fogEnd", daylight.fogEnd);
}

void Sky::OnLoaded() {
    if (daylight.fogEnd <= daylight.fogStart) throw ContentError("fogEnd must lie beyond fogStart");
    // A level sun, with y at 0, is refused too.
    if (daylight.sunDirection.y >= 0) throw ContentError("the sun must shine downwards");
}

}  // namespace engine
