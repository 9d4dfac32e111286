#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace devava::sql {

struct Blob {
  std::string_view bytes;
};

/// What is bound to a statement's "?".
using Value = std::variant<int64_t, std::string, Blob>;
using Values = std::vector<Value>;

/// A field of a result, valid while its row is visited: NULL, an integer, or the bytes of anything else.
using Cell = std::variant<std::monostate, int64_t, std::string_view>;
using Cells = std::vector<Cell>;

/// Empty for NULL.
std::string TextOf(const Cell& cell);

/// What a look at a database file found.
struct FileCheck {
  enum class Finding {
    Sound,
    /// SQLite cannot read it as a database: it is garbage, cut short, damaged inside, or no file at all.
    Damaged,
    /// The look itself failed, as when another program holds the file locked; that says nothing of the file.
    Unknown,
  };
  Finding finding = Finding::Sound;
  std::string reason;
};

/// Opens an existing file and reads its schema; with `everyPage`, SQLite's quick check also reads every page. Throws
/// nothing.
FileCheck CheckFile(const std::filesystem::path& file, bool everyPage);

/// Whether a failure says that the file is no database, or a damaged one.
bool IsDamage(const std::exception& failure);

/// One SQLite file, opened by the first statement that needs it. Every failure is thrown.
class Connection {
 public:
  enum class Access { ReadOnly, ReadWrite };

  explicit Connection(std::filesystem::path file, Access access = Access::ReadWrite);
  ~Connection();

  /// Gives the number of rows that it changed.
  int Execute(std::string statement, const Values& values = {});
  /// Visits the rows for as long as `visit` answers true.
  void Query(std::string statement, const Values& values, const std::function<bool(const Cells&)>& visit);
  /// The first field of every row.
  std::vector<std::string> QueryTexts(std::string statement, const Values& values = {});

  /// Rolls back a transaction that is still open.
  void Close();
  /// For the log.
  const std::string& LastStatement() const { return lastStatement; }

 private:
  SQLite::Statement Prepare(std::string statement, const Values& values);

  std::filesystem::path file;
  Access access;
  std::unique_ptr<SQLite::Database> database;
  std::string lastStatement;
};

}  // namespace devava::sql
