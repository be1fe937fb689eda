#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vyx::server {

/// The SQLite file of the server. Every failure throws.
class Database {
public:
  /// A text may hold any bytes. NULL reads as an empty one.
  using Cell = std::variant<std::int64_t, std::string>;

  struct Row {
    std::vector<Cell> cells;

    std::int32_t integer(std::size_t column) const;
    const std::string& text(std::size_t column) const { return std::get<std::string>(cells.at(column)); }
  };

  static constexpr const char* FILE_NAME = "server.sqlite";

  /// Makes the folder (0700) and the file (0600) when they are missing, and the tables of the schema. Throws, naming
  /// the path, when the file cannot be written.
  explicit Database(const std::string& folder);

  /// Runs one statement. Values go in only through its "?" marks.
  std::vector<Row> run(const char* sql, std::initializer_list<Cell> values = {});

  /// The first column of each row.
  std::vector<std::int32_t> integers(const char* sql, std::initializer_list<Cell> values = {});

  /// Runs `work`, and undoes its changes when it throws.
  template <class Work>
  auto transaction(Work work) {
    run("SAVEPOINT work");
    try {
      auto result = work();
      run("RELEASE work");
      return result;
    } catch (...) {
      run("ROLLBACK TO work");
      run("RELEASE work");
      throw;
    }
  }

private:
  void check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace vyx::server
