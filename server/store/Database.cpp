/*
 * Opens the server's SQLite file and runs each statement along one path: prepare, bind, step to
 * the end, finalize. Results are copied into rows, so they outlive the statement. The constructor
 * applies the schema last, since that already needs a working connection.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <filesystem>

#include "base/Error.h"
#include "server/store/Schema.h"

namespace vyx::server {
namespace {

int bindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  const auto* text = std::get_if<std::string>(&cell);
  if (!text) return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(cell));
  // Texts are bound as blobs, which SQLite never treats as equal to TEXT, so a quoted literal in a
  // query would not match them. SQLITE_STATIC makes no copy: the cells must outlive the statement,
  // as they do in `run`.
  return sqlite3_bind_blob64(statement, index, text->data(), text->size(), SQLITE_STATIC);
}

Database::Cell readCell(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

std::int32_t Database::Row::integer(std::size_t column) const {
  return static_cast<std::int32_t>(std::get<std::int64_t>(cells.at(column)));
}

Database::Database(const std::string& folder) : handle_(nullptr, &sqlite3_close) {
  namespace fs = std::filesystem;
  // Takeover codes and device digests are in there: only the server's own user may read them.
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  const std::string path = folder + "/" + FILE_NAME;
  // The file is created without group or other rights from the start. The mask belongs to the
  // whole process, so it is put back right after the open.
  const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
  sqlite3* handle = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  ::umask(mask);
  // SQLite may hand out a handle even when the open fails, so it is owned before the throw.
  handle_.reset(handle);
  if (status != SQLITE_OK) throw Error("cannot keep the accounts in " + path + ": " + sqlite3_errstr(status));
  // Opening for writing can fall back to read-only on a write-protected file without an error
  // status.
  if (sqlite3_db_readonly(handle, "main") != 0) throw Error("cannot write the accounts in " + path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA journal_mode = WAL");
  applySchema(*this);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Cell> values) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
  int index = 0;
  // SQLite numbers the marks from 1. A surplus value throws; a mark left without one counts as
  // NULL.
  for (const Cell& value : values) check(bindCell(statement, ++index, value));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.cells.push_back(readCell(statement, i));
  }
  // The loop also ends on an error; the throw then drops the rows gathered so far.
  check(status);
  return rows;
}

std::vector<std::int32_t> Database::integers(const char* sql, std::initializer_list<Cell> values) {
  std::vector<std::int32_t> found;
  for (const Row& row : run(sql, values)) found.push_back(row.integer(0));
  return found;
}

void Database::check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE)
    throw Error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

}  // namespace vyx::server
