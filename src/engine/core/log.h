// The log, and the journal behind it: one stream of everything notable that happens in a world.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace engine {

enum class EntryKind { Log, Warning, Error, Scene, State, Save, Sound, Vibrate, Ad, Analytics, Pose };

inline EnumNames NamesOf(EntryKind) {
    return {"log",   "warning", "error", "scene",     "state", "save",
            "sound", "vibrate", "ad",    "analytics", "pose"};
}

// The texts last only as long as the call that hands the entry over.
struct JournalEntry {
    EntryKind kind;
    std::string_view name;
    std::string_view value;
};

// Hands each entry to its readers (the console, a trace file, a test) and keeps nothing.
class Journal {
public:
    using Reader = std::function<void(const JournalEntry&)>;

    void AddReader(Reader reader) { readers_.push_back(std::move(reader)); }
    void Record(EntryKind kind, std::string_view name, std::string_view value = {}) const;

    template <class... Parts>
    void Write(EntryKind kind, const Parts&... parts) {
        line_.clear();
        (AppendText(line_, parts), ...);
        Record(kind, line_);
    }

private:
    std::vector<Reader> readers_;
    std::string line_;  // reused, so that logging does not allocate
};

// The current world's journal.
Journal& CurrentJournal();

inline void Record(EntryKind kind, std::string_view name, std::string_view value = {}) {
    CurrentJournal().Record(kind, name, value);
}

// Each writes one line made of its parts: Log("Distance : ", distance).
template <class... Parts>
void Log(const Parts&... parts) {
    CurrentJournal().Write(EntryKind::Log, parts...);
}

template <class... Parts>
void LogWarning(const Parts&... parts) {
    CurrentJournal().Write(EntryKind::Warning, parts...);
}

template <class... Parts>
void LogError(const Parts&... parts) {
    CurrentJournal().Write(EntryKind::Error, parts...);
}

void LogFailure(Ref<const Referable> culprit, const std::exception& failure);

// The edge of a callback: what `callback` throws is logged in `culprit`'s name, and the frame goes on.
template <class Callback>
void Guarded(Ref<const Referable> culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

}  // namespace engine
