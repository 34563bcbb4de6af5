#include "game/foundation/static_context.h"

#include <array>
#include <optional>

#include "platform/ad_mediation.h"

namespace game {
namespace {

constexpr std::array kIdleTimes{0, 7, 10, 15};  // seconds, by code

WorldLocal<std::optional<Clock::WallTime>> latestAdTime;

Clock::WallTime LaunchTime() {
    return Time().WallNow() -
           std::chrono::round<Clock::WallTime::duration>(std::chrono::duration<double>(Time().RealNow()));
}

}  // namespace

Clock::WallTime& StaticContext::LatestAdTime() {
    if (!*latestAdTime) *latestAdTime = LaunchTime();
    return **latestAdTime;
}

bool StaticContext::IsRVAvailable() {
    return Use<platform::AdMediation>().IsRewardedVideoAvailable();
}

void StaticContext::SetDeactiveTimer(int rawValue) {
    if (rawValue >= 0 && rawValue < std::ssize(kIdleTimes))
        DeActiveIVTimer = kIdleTimes[static_cast<size_t>(rawValue)];
}

}  // namespace game
