/*
 * Both services hand their events to EventFile::Append, which records each in the journal and
 * then, if it has a path, adds it to the file as a line of JSON. App events are dropped until
 * Initialize has been called; progression and design events are taken from the start.
 */
#include "platform/local/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// "level:3 placement:NA"
std::string Summary(const EventParameters& parameters) {
    std::string summary;
    for (const auto& [name, value] : parameters) {
        summary += Text(summary.empty() ? "" : " ", name, ':');
        std::visit([&summary](const auto& typed) { AppendText(summary, typed); }, value);
    }
    return summary;
}

std::string JsonLine(std::string_view service, std::string_view name, const EventParameters& parameters) {
    const auto time = std::chrono::floor<std::chrono::seconds>(Time().WallNow().time_since_epoch());
    nlohmann::ordered_json line{{"time", time.count()}, {"service", service}, {"name", name}};
    for (const auto& [key, value] : parameters) {
        // The "parameters" object comes into being with its first entry, so an event without
        // parameters has no such key.
        line["parameters"][key] =
            std::visit([](const auto& typed) { return nlohmann::ordered_json(typed); }, value);
    }
    // An indent of -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventFile::Append(std::string_view service, std::string_view name, const EventParameters& parameters) {
    Record(EntryKind::Analytics, name, Summary(parameters));
    if (file_.empty() || WriteLine(JsonLine(service, name, parameters))) return;
    LogWarning("Cannot write ", file_.string(), "; this run's analytics are not kept.");
    // After one failure the path is forgotten, so the warning comes once and later events reach
    // the journal alone.
    file_.clear();
}

bool EventFile::WriteLine(const std::string& line) const {
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    // A file that does not exist yet sets the error and skips the renaming. With the limit at
    // 262144 bytes, a file of 262100 and a line of 50 would exceed it, so the file is moved aside
    // first and the line starts a new one.
    if (const uintmax_t size = fs::file_size(file_, error); !error && size + line.size() > kSizeLimit) {
        fs::rename(file_, fs::path(file_).replace_extension(".old.jsonl"), error);
        if (error) return false;
    }
    std::ofstream out(file_, std::ios::app);
    return static_cast<bool>(out << line << std::flush);
}

void LocalAppEvents::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (isInitialized_) Use<EventFile>().Append("app events", name, parameters);
}

void LocalDesignAnalytics::SendProgressionEvent(ProgressionStatus status, std::string_view progression) {
    Use<EventFile>().Append("progression", progression, {{"status", Text(status)}});
}

void LocalDesignAnalytics::SendDesignEvent(std::string_view eventId) {
    Use<EventFile>().Append("design", eventId, {});
}

}  // namespace platform
