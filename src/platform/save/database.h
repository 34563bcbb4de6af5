// One SQLite file with one table of keys and values.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage.h"

struct sqlite3;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& problem, bool isDamage) : runtime_error(problem), isDamage(isDamage) {}

    // The file's contents are at fault, not the access to it.
    const bool isDamage;
};

// Everything here throws a DatabaseError when it fails.
class Database {
public:
    using Entries = std::map<std::string, KeyValueStore::Value>;

    // Creates the file if there is none.
    explicit Database(const std::filesystem::path& file);

    // Checks the whole file on the way.
    Entries ReadAll();
    // All of them, or none.
    void Write(const Entries& entries);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace platform
