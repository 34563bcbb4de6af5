// The two services that hear what the player does.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/world.h"

namespace platform {

using EventValue = std::variant<int, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// Named events with parameters. The publisher's service initialises it.
class AppEvents : public engine::Service {
public:
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

inline engine::EnumNames NamesOf(ProgressionStatus) {
    return {"start", "complete", "fail"};
}

// Progress through the levels, and single facts that interest the game's designers.
class DesignAnalytics : public engine::Service {
public:
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void SendDesignEvent(std::string_view eventId) = 0;
};

}  // namespace platform
