/*
 * Keeps typed values in one SQLite table, a row for each key with the name of its type beside it.
 * Statements are prepared, bound, stepped and finalized through a small wrapper, and a failure in
 * any of these steps becomes a DatabaseError that tells damage from trouble with access. Reading
 * checks the pages before it takes a row from them. Writing puts its rows into one transaction,
 * which is rolled back when a statement fails.
 */
#include "platform/save/database.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr int kLockPatience = 500;  // milliseconds, while another copy of the game writes

using Value = KeyValueStore::Value;

// SQLITE_ROW and SQLITE_DONE are the ordinary outcomes of a step. A file that stays locked or a
// full disk throws with isDamage false, so the caller leaves such a file where it is.
void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the table is not what it should be.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        // When preparing fails the destructor does not run, but SQLite has then left statement_
        // null, so nothing leaks.
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // Positions count from 1, while the columns that Text reads count from 0. A bool comes this
    // way too, and is stored as 0 or 1.
    void Bind(int position, int number) {
        Check(connection_, sqlite3_bind_int(statement_, position, number));
    }
    // The text must outlive the statement.
    void Bind(int position, std::string_view text) {
        Check(connection_, sqlite3_bind_text64(statement_, position, text.data(), text.size(), SQLITE_STATIC,
                                               SQLITE_UTF8));
    }

    // False once there is no further row.
    bool Step() {
        const int result = sqlite3_step(statement_);
        Check(connection_, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        // The text is fetched before its length, because the conversion to text may change the
        // length. A number 7 comes back as "7", and NULL as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

std::string_view TypeOf(const Value& value) {
    // In the order of the alternatives in Value: the number 7 has index 1 and so is an "int".
    constexpr std::string_view kNames[] = {"bool", "int", "text"};
    return kNames[value.index()];
}

// Whatever is not what its type says counts as text, so that its reader finds the wrong type.
Value Decode(const std::string& type, std::string text) {
    const std::optional<int> number = engine::ParseInt(text);
    if (number && type == "bool") return *number != 0;
    if (number && type == "int") return *number;
    return text;
}

}  // namespace

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements. Those made here are local to
    // one call, and gone by then.
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    // Absolute, so that no folder's name can be taken for a URI.
    const int result = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, since SQLite usually hands out a connection even when opening fails,
    // and that one must be closed too.
    connection_.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, kLockPatience);
}

Database::Entries Database::ReadAll() {
    Statement check(connection_.get(), "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DatabaseError("its pages do not add up", true);

    Entries entries;
    // A new file has no table yet. Selecting from it would be a plain SQL error, which Check
    // counts as damage.
    if (!Statement(connection_.get(), "SELECT 1 FROM sqlite_schema").Step()) return entries;
    for (Statement rows(connection_.get(), "SELECT key, type, value FROM entries"); rows.Step();) {
        entries[rows.Text(0)] = Decode(rows.Text(1), rows.Text(2));
    }
    return entries;
}

void Database::Write(const Entries& entries) {
    sqlite3* connection = connection_.get();
    // Takes the write lock at the start, so that another writer is met here and not half-way. It
    // stands outside the try because there is nothing to roll back if it fails.
    Statement(connection, "BEGIN IMMEDIATE").Step();
    try {
        Statement(connection, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type TEXT, value)")
            .Step();
        for (const auto& [key, value] : entries) {
            Statement replace(connection, "REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)");
            replace.Bind(1, key);
            replace.Bind(2, TypeOf(value));
            // The key and the value belong to `entries` and the type's name is a literal, so all
            // three outlive `replace`.
            std::visit([&replace](const auto& typed) { replace.Bind(3, typed); }, value);
            replace.Step();
        }
        Statement(connection, "COMMIT").Step();
    } catch (const DatabaseError&) {
        // The result is ignored: SQLite may have rolled back by itself already, and the first
        // error is the one to pass on.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
