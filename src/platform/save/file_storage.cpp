/*
 * Answers reads from memory and sends changes to an SQLite file. A store loads its file when it is
 * made; later writes gather in uncommitted_ until Commit finds no transaction open. An empty file_
 * means memory alone, and that is how a store carries on when its file is unreadable or not to be
 * written. The storage takes the folder's lock first and makes each store when it is first asked
 * for, telling it whether it may write.
 */
#include "platform/save/file_storage.h"

#include <cstdlib>

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".db";

// Never one that exists: an earlier damaged file may be the one worth rescuing.
fs::path FreeNameForDamaged(const fs::path& file) {
    std::error_code unknown;
    for (int number = 1;; ++number) {
        // With Save.db.damaged-1 already there, Save.db goes to Save.db.damaged-2.
        fs::path name = Text(file.string(), ".damaged-", number);
        if (!fs::exists(name, unknown)) return name;
    }
}

// A variable that is unset, empty or relative gives an empty path, so that the caller can try the
// next one.
fs::path FolderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

FileStore::FileStore(fs::path file, bool isWritten) : file_(std::move(file)) {
    if (!file_.empty()) ReadFile();
    // Cleared only after the reading, which needs the path; from here on Commit leaves the disk
    // alone.
    if (!isWritten) file_.clear();
}

void FileStore::ReadFile() {
    try {
        // Opening would create a missing file, so only one that exists is opened here.
        if (fs::exists(file_)) entries_ = database_.emplace(file_).ReadAll();
    } catch (const DatabaseError& error) {
        // Closes the connection before the file is renamed. The error keeps its own copy of the
        // message.
        database_.reset();
        error.isDamage ? SetAside(error) : GiveUpFile(error.what());
    } catch (const fs::filesystem_error& error) {
        GiveUpFile(error.code().message());
    }
}

// After the rename file_ still holds the old name, so the next commit starts a fresh database
// there.
void FileStore::SetAside(const DatabaseError& damage) {
    const fs::path aside = FreeNameForDamaged(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) return GiveUpFile(damage.what());
    LogWarning(file_.string(), " is damaged (", damage.what(), "). It is kept as ", aside.filename().string(),
               ", and the game starts without it.");
}

// Writing to a file that could not be read would put a beginner's values over the player's progress.
void FileStore::GiveUpFile(std::string_view reason) {
    LogError("Cannot read ", file_.string(), " (", reason,
             "). It is left as it is, and this run is not saved.");
    file_.clear();
}

std::optional<KeyValueStore::Value> FileStore::Read(const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void FileStore::Write(const std::string& key, Value value) {
    if (const auto [entry, isNew] = entries_.try_emplace(key, value); isNew || entry->second != value) {
        // Comes before the next line, which moves `value` away.
        Record(EntryKind::Save, key, std::visit([](const auto& typed) { return Text(typed); }, value));
        uncommitted_[key] = entry->second = std::move(value);
    }
    // Runs for an unchanged value as well, which gives changes left over from a failed write
    // another try.
    Commit();
}

void FileStore::Transaction(const std::function<void()>& writes) {
    // Both maps are copied, so an exception takes back this transaction's writes and keeps those
    // made before it, also those of an enclosing transaction.
    auto before = std::pair(entries_, uncommitted_);
    ++openTransactions_;
    try {
        writes();
    } catch (...) {
        --openTransactions_;
        std::tie(entries_, uncommitted_) = std::move(before);
        throw;
    }
    --openTransactions_;
    // Inside another transaction the count is still above 0 and this does nothing; the outermost
    // one writes for all.
    Commit();
}

// What cannot be written now goes along with the next write.
void FileStore::Commit() {
    if (openTransactions_ > 0 || uncommitted_.empty()) return;
    try {
        if (!file_.empty()) {
            fs::create_directories(file_.parent_path());
            // Not open yet if there was no file at the start or a damaged one was set aside.
            if (!database_) database_.emplace(file_);
            database_->Write(uncommitted_);
        }
        // Reached only when the write succeeded or there is no file to write.
        uncommitted_.clear();
        isFailing_ = false;
    } catch (const std::runtime_error& error) {
        // Logs the first of a row of failures only: fail, fail, succeed, fail makes two messages.
        if (std::exchange(isFailing_, true)) return;
        LogError("Cannot save to ", file_.string(), " (", error.what(),
                 "). What was saved before is untouched; new progress is lost when the game ends.");
    }
}

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    if (!lock_.emplace(folder_).IsOurs()) {
        LogError("Another copy of the game is using ", folder_.string(),
                 ". This one starts from the progress saved there, and saves nothing.");
    }
}

KeyValueStore& FileStorage::NamedFile(std::string_view name) {
    // A map does not move its elements, so a reference handed out earlier stays good when more
    // stores are added.
    if (const auto found = stores_.find(name); found != stores_.end()) return found->second;
    const fs::path file = folder_.empty() ? fs::path() : folder_ / Text(name, kExtension);
    return stores_.try_emplace(std::string(name), file, !lock_ || lock_->IsOurs()).first->second;
}

fs::path DefaultSaveFolder() {
    // A relative XDG_DATA_HOME is passed over: with HOME at /home/player the result is
    // /home/player/.local/share/zoomies.
    if (const fs::path data = FolderInEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "zoomies";
    if (const fs::path home = FolderInEnvironment("HOME"); !home.empty())
        return home / ".local/share/zoomies";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME names a folder to save in; give --save-dir");
}

}  // namespace platform
