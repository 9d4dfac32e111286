#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "store/sql/connection.h"
#include "store/sql/failure_log.h"
#include "store/sql/table.h"

namespace devava::sql {

/// Runs operations on one file, and turns their failures into log lines.
class Database {
 public:
  enum class Mode {
    /// Open only during an operation or a transaction.
    OpenOnDemand,
    KeepOpen,
    /// On demand too, and never made or changed.
    ReadOnly,
  };
  using Operation = std::function<void(Connection&)>;

  Database(std::filesystem::path file, Mode mode);

  /// Called, with the file closed, when an operation outside a transaction finds it damaged. If it answers that it
  /// has put a new file in its place, the operation runs once more, on that.
  std::function<bool()> onDamage;

  /// False when the operation threw. That also fails a transaction around it.
  bool Run(const FailureLog& log, const Operation& operation);
  /// The same, whole or not at all: in a transaction of its own, or as part of the one around it, which then fails
  /// with it. A failure to begin, to write or to commit is logged as an error whatever the level of `log`, so that lost
  /// data is never lost unsaid; only the first, as nothing of the transaction runs after it.
  bool Write(const FailureLog& log, const Operation& operation);
  /// Commits what `operations` writes unless one of them fails or it throws. A transaction inside another joins it,
  /// and answers whether all has gone well so far.
  bool Transact(const FailureLog& log, const std::function<void()>& operations);

  /// The numbers of the rows of a table that a read has found unreadable so far; null when there are none.
  const std::set<int64_t>* UnreadableRows(std::string_view table) const {
    const auto found = unreadable.find(table);
    return found == unreadable.end() || found->second.empty() ? nullptr : &found->second;
  }

  template <class Row>
  bool Append(const Table<Row>& table, const FailureLog& log, const Row& row) {
    return Write(log, [&](Connection& connection) { table.Insert(connection, row); });
  }

  template <class Row>
  void ForEach(const Table<Row>& table, const FailureLog& log, const Selection& selection, auto visit) {
    Scan<Row>(table, log, selection, [&](Row& row) {
      visit(row);
      return true;
    });
  }

  /// After a failure, the rows that were read before it.
  template <class Row>
  std::vector<Row> ReadAll(const Table<Row>& table, const FailureLog& log, const Selection& selection = {}) {
    std::vector<Row> rows;
    ForEach(table, log, selection, [&](Row& row) { rows.push_back(std::move(row)); });
    return rows;
  }

  /// The newest row that can be read.
  template <class Row>
  std::optional<Row> ReadLast(const Table<Row>& table, const FailureLog& log, Selection selection = {}) {
    std::optional<Row> last;
    selection.newestFirst = true;
    Scan<Row>(table, log, selection, [&](Row& row) {
      last = std::move(row);
      return false;
    });
    return last;
  }

 private:
  enum class Transaction { None, Sound, Failed };

  template <class Row>
  void Scan(const Table<Row>& table, const FailureLog& log, const Selection& selection,
            const std::function<bool(Row&)>& visit) {
    std::set<int64_t>& reported = unreadable[std::string(table.name)];
    Run(log, [&](Connection& connection) { table.Scan(connection, selection, log, visit, &reported); });
  }
  void RunUnlessFailed(const FailureLog& log, const Operation& operation);
  /// Answers whether it had gone well.
  bool EndTransaction();

  Connection connection;
  /// By table, the rows found unreadable so far, which are logged only the first time: a ledger is read often.
  std::map<std::string, std::set<int64_t>, std::less<>> unreadable;
  Mode mode;
  Transaction transaction = Transaction::None;
  bool renewing = false;
};

}  // namespace devava::sql
