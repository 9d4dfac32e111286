/*
 * Wraps SQLiteCpp: binds values, steps through results and hands fields on as cells. `Execute` and
 * `Query` both go through `Prepare`, which notes the statement, opens the file if it is not open
 * and binds the values. The database then stays open until `Close`, after which the next statement
 * opens it again. `CheckFile` works apart from this, on a database object of its own, and turns
 * exceptions into a finding.
 */
#include "store/sql/connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace devava::sql {
namespace {

// Long enough to sit out a backup tool's read, short enough not to be taken for a hang.
constexpr int kBusyTimeoutMs = 250;

void Bind(SQLite::Statement& statement, int index, int64_t number) { statement.bind(index, number); }
// SQLite keeps only a pointer to the text, so the bound values must outlive the statement. They
// do, as `Execute` and `Query` finish with the statement before they return.
void Bind(SQLite::Statement& statement, int index, const std::string& text) { statement.bindNoCopy(index, text); }
void Bind(SQLite::Statement& statement, int index, Blob blob) {
  // A null pointer would bind NULL.
  statement.bindNoCopy(index, blob.bytes.empty() ? "" : blob.bytes.data(), static_cast<int>(blob.bytes.size()));
}

Cell CellOf(const SQLite::Column& column) {
  const int type = column.getType();
  if (type == SQLite::Null) return {};
  if (type == SQLite::INTEGER) return column.getInt64();
  // `getBlob` must come before `getBytes`: it turns a REAL into text, and the length is then that
  // of the text, as 3 for "1.5". The view points into SQLite's memory and dies with the next step.
  const auto* bytes = static_cast<const char*>(column.getBlob());
  return std::string_view(bytes, column.getBytes());
}

}  // namespace

std::string TextOf(const Cell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string_view>(&cell)) return std::string(*text);
  return {};
}

bool IsDamage(const std::exception& failure) {
  const auto* refusal = dynamic_cast<const SQLite::Exception*>(&failure);
  // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT. An
  // exception of another type counts as no damage.
  const int code = refusal ? refusal->getErrorCode() & 0xff : SQLITE_OK;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

FileCheck CheckFile(const std::filesystem::path& file, bool everyPage) {
  using Finding = FileCheck::Finding;
  std::error_code error;
  // A folder sets no error and so counts as damaged; a look-up that itself fails leaves the
  // finding unknown.
  if (!std::filesystem::is_regular_file(file, error)) {
    return {error ? Finding::Unknown : Finding::Damaged, error ? error.message() : "it is not a file"};
  }
  try {
    // Without OPEN_CREATE, a file that vanishes meanwhile is not made anew as an empty database.
    SQLite::Database database(std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    // Opening alone reads nothing of the file, so even the short check needs a query that makes
    // SQLite read the schema.
    SQLite::Statement check(database, everyPage ? "PRAGMA quick_check" : "SELECT count(*) FROM sqlite_master");
    std::vector<std::string> found;
    while (check.executeStep()) found.push_back(check.getColumn(0).getString());
    // A sound file gives exactly one row, "ok"; otherwise the rows describe problems, and the
    // first becomes the reason.
    if (everyPage && found != std::vector<std::string>{"ok"}) {
      return {Finding::Damaged, found.empty() ? "the quick check found nothing" : found.front()};
    }
    return {};
  } catch (const std::exception& failure) {
    return {IsDamage(failure) ? Finding::Damaged : Finding::Unknown, failure.what()};
  }
}

Connection::Connection(std::filesystem::path file, Access access) : file(std::move(file)), access(access) {}
Connection::~Connection() = default;

int Connection::Execute(std::string statement, const Values& values) {
  return Prepare(std::move(statement), values).exec();
}

void Connection::Query(std::string statement, const Values& values, const std::function<bool(const Cells&)>& visit) {
  SQLite::Statement query = Prepare(std::move(statement), values);
  Cells cells(query.getColumnCount());
  while (query.executeStep()) {
    // The same cells are filled again for each row, so a visitor must copy what it wants to keep.
    for (int i = 0; i < std::ssize(cells); ++i) cells[i] = CellOf(query.getColumn(i));
    if (!visit(cells)) return;
  }
}

std::vector<std::string> Connection::QueryTexts(std::string statement, const Values& values) {
  std::vector<std::string> texts;
  Query(std::move(statement), values, [&](const Cells& cells) {
    // A NULL becomes empty text here and cannot be told from a stored empty one.
    texts.push_back(TextOf(cells[0]));
    return true;
  });
  return texts;
}

void Connection::Close() { database.reset(); }

SQLite::Statement Connection::Prepare(std::string statement, const Values& values) {
  // Noted before the file is opened, so that a failed open is also logged with the statement that
  // needed it.
  lastStatement = std::move(statement);
  if (!database) {
    const int flags = access == Access::ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    // By absolute path, so that no folder's name is taken for a "file:" address.
    database = std::make_unique<SQLite::Database>(std::filesystem::absolute(file).string(), flags, kBusyTimeoutMs);
  }
  SQLite::Statement prepared(*database, lastStatement);
  for (int i = 0; i < std::ssize(values); ++i) {
    // SQLite counts parameters from 1, the vector from 0.
    std::visit([&](const auto& value) { Bind(prepared, i + 1, value); }, values[i]);
  }
  return prepared;
}

}  // namespace devava::sql
