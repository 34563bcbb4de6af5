// The save files in a folder. Trouble with them is reported and never stops the game or costs an earlier
// save.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/save/database.h"
#include "platform/save/folder_lock.h"
#include "platform/storage.h"

namespace platform {

// The file is read once, and made by the first write.
class FileStore final : public KeyValueStore {
public:
    // With an empty path the values live in memory alone, and so do those of a file that is not to be
    // written, once it is read.
    explicit FileStore(std::filesystem::path file, bool isWritten = true);

    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, Value value) override;
    void Transaction(const std::function<void()>& writes) override;

private:
    void ReadFile();
    void SetAside(const DatabaseError& damage);
    void GiveUpFile(std::string_view reason);
    void Commit();

    std::filesystem::path file_;
    std::optional<Database> database_;
    Database::Entries entries_;
    Database::Entries uncommitted_;
    int openTransactions_ = 0;
    bool isFailing_ = false;
};

class FileStorage final : public Storage {
public:
    // With an empty path nothing is read or written. A folder that another copy of the game is using is
    // only read.
    explicit FileStorage(std::filesystem::path folder);

    KeyValueStore& SaveFile() override { return NamedFile("Save"); }
    KeyValueStore& Preferences() override { return NamedFile("Preferences"); }
    KeyValueStore& NamedFile(std::string_view name) override;

private:
    std::filesystem::path folder_;
    std::optional<FolderLock> lock_;
    std::map<std::string, FileStore, std::less<>> stores_;
};

// $XDG_DATA_HOME/zoomies, or ~/.local/share/zoomies. Throws when the environment names neither.
std::filesystem::path DefaultSaveFolder();

}  // namespace platform
