/*
 * Holds the advertising clock behind the shared settings: each access to a ContextValue calls
 * LatestAdTime, so the first one stamps the clock. The other functions pass questions on or turn
 * an idle code into seconds.
 */
#include "game/foundation/static_context.h"

#include <array>
#include <optional>

#include "game/foundation/fsm_utils.h"
#include "platform/ad_mediation.h"

namespace game {
namespace {

constexpr std::array kIdleTimes{0, 7, 10, 15};  // seconds, by code

WorldLocal<std::optional<Clock::WallTime>> latestAdTime;

}  // namespace

Clock::WallTime& StaticContext::LatestAdTime() {
    // Empty means not yet stamped. Callers get a reference and can write a later moment through
    // it.
    if (!*latestAdTime) *latestAdTime = Time().WallNow();
    return **latestAdTime;
}

std::shared_ptr<const UserMetaData> StaticContext::UserMeta() {
    return FSMUtils::GetUserMetaData();
}

bool StaticContext::IsRVAvailable() {
    return Use<platform::AdMediation>().IsRewardedVideoAvailable();
}

void StaticContext::SetDeactiveTimer(int rawValue) {
    if (rawValue >= 0 && rawValue < std::ssize(kIdleTimes))
        DeActiveIVTimer = kIdleTimes[static_cast<size_t>(rawValue)];
}

}  // namespace game
