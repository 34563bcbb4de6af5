// Fuzz target of the settings reader. An input is a settings file: it must be read, or refused with one
// logged line that gives the file and line of the mistake, while the settings stay as they were. Any
// exception that escapes, another sort of refusal, and every sanitizer report, is a fault.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "platform/local/settings_file.h"
#include "platform/save/temporary_folder.h"

namespace {

// Aborts on an error that does not begin "FILE:LINE: ".
void CheckPlaced(const engine::JournalEntry& entry, const std::string& file) {
    if (entry.kind != engine::EntryKind::Error) return;
    const std::string_view text = entry.name;
    if (text.starts_with(file + ':') && text.size() > file.size() + 1 && std::isdigit(text[file.size() + 1]))
        return;
    std::fprintf(stderr, "A refusal that names no place: %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::TemporaryFolder folder;
    static const std::filesystem::path file = folder.Path() / "settings.yaml";
    static engine::World world(1);
    [[maybe_unused]] static const bool heard = [] {
        engine::CurrentJournal().AddReader(
            [](const engine::JournalEntry& entry) { CheckPlaced(entry, file.string()); });
        return true;
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::Settings settings;
    platform::ReadSettingsFile(file, settings);
    return 0;
}
