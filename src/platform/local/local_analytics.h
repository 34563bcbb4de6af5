// The stand-ins for both analytics services. Events go to the journal and to a local file, and nowhere else.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics.h"

namespace platform {

// One JSON object a line. A full file takes the place of the one before it, so there are two at most.
class EventFile final : public engine::Service {
public:
    static constexpr uintmax_t kSizeLimit = 256 * 1024;  // bytes

    // With an empty path only the journal hears the events.
    explicit EventFile(std::filesystem::path file) : file_(std::move(file)) {}

    void Append(std::string_view service, std::string_view name, const EventParameters& parameters);

private:
    bool WriteLine(const std::string& line) const;

    std::filesystem::path file_;
};

class LocalAppEvents final : public AppEvents {
public:
    void Initialize() { isInitialized_ = true; }

    bool IsInitialized() const override { return isInitialized_; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    bool isInitialized_ = false;
};

class LocalDesignAnalytics final : public DesignAnalytics {
public:
    void SendProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void SendDesignEvent(std::string_view eventId) override;
};

}  // namespace platform
