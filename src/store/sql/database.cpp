/*
 * Runs operations on one connection, and turns the exceptions they throw into a log line and a
 * false answer. `transaction` ties the methods together: a failure inside a transaction marks it
 * Failed, `RunUnlessFailed` then skips what follows, and the outermost `Transact` commits or drops
 * the whole. Outside a transaction, `Run` also closes the file as the mode asks and deals with
 * damage.
 */
#include "store/sql/database.h"

#include <utility>

namespace devava::sql {

Database::Database(std::filesystem::path file, Mode mode)
    : connection(std::move(file),
                 mode == Mode::ReadOnly ? Connection::Access::ReadOnly : Connection::Access::ReadWrite),
      mode(mode) {}

bool Database::Run(const FailureLog& log, const Operation& operation) {
  bool succeeded = true;
  bool damaged = false;
  try {
    operation(connection);
  } catch (const std::exception& failure) {
    // A write that fails loses what it held, whatever its line's level says of its other failures.
    if (transaction == Transaction::None || log.level >= logging::Level::Error) {
      log.Write(failure.what(), connection.LastStatement());
    } else {
      FailureLog{logging::Level::Error, log.label, log.layout}.Write(failure.what(), connection.LastStatement());
    }
    succeeded = false;
    damaged = IsDamage(failure);
  }
  if (transaction == Transaction::None) {
    // Damage closes the file even in KeepOpen mode, since `onDamage` may replace it.
    if (mode != Mode::KeepOpen || damaged) connection.Close();
    // `renewing` stays set through `onDamage` and the second run, so damage found again there is
    // not renewed again and the recursion ends.
    if (damaged && onDamage && !std::exchange(renewing, true)) {
      if (onDamage()) {
        unreadable.clear();  // Of the file that is gone.
        succeeded = Run(log, operation);
      }
      renewing = false;
    }
  } else if (!succeeded) {
    transaction = Transaction::Failed;
  }
  return succeeded;
}

bool Database::Write(const FailureLog& log, const Operation& operation) {
  return Transact(log, [&] { RunUnlessFailed(log, operation); });
}

bool Database::Transact(const FailureLog& log, const std::function<void()>& operations) {
  const bool outermost = transaction == Transaction::None;
  if (outermost) {
    // Set before BEGIN runs, as `Run` would otherwise close the file right after it and lose the
    // transaction.
    transaction = Transaction::Sound;
    // IMMEDIATE takes the write lock at once, so a file locked by another writer fails here,
    // before any operation has run.
    Run(log, [](Connection& open) { open.Execute("BEGIN IMMEDIATE"); });
  }
  try {
    operations();
  } catch (...) {
    transaction = Transaction::Failed;
    if (outermost) EndTransaction();
    throw;
  }
  // An inner transaction never commits. If it fails, the outer one's later writes and its COMMIT
  // are skipped too.
  if (!outermost) return transaction == Transaction::Sound;
  RunUnlessFailed(log, [](Connection& open) { open.Execute("COMMIT"); });
  return EndTransaction();
}

// After some failures SQLite rolls back by itself, and a later write would then be committed on its own.
void Database::RunUnlessFailed(const FailureLog& log, const Operation& operation) {
  if (transaction != Transaction::Failed) Run(log, operation);
}

bool Database::EndTransaction() {
  const bool sound = std::exchange(transaction, Transaction::None) == Transaction::Sound;
  // After a failure the transaction may still be open, and closing the file rolls it back.
  if (!sound || mode != Mode::KeepOpen) connection.Close();
  return sound;
}

}  // namespace devava::sql
