// The files, and their tables. The other operations are in devava_database_*.cpp, by topic.
#include "store/devava_database.h"

#include <algorithm>

#include "app/debug_my.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

using sql::AsError;
using sql::AsInfo;
using sql::Connection;

std::string_view FileName(DatabaseFile file) {
  return file == DatabaseFile::GameCache ? tables::kGameFile : tables::kImageFile;
}

namespace fs = std::filesystem;

/// How a database that cannot be read is kept: whole, with what SQLite keeps beside it while it is written to, as
/// "ImageCache.unreadable-20260301-093000.db". Of the picture cache, which is only fetched again, the last one alone.
files::Aside AsideOf(DatabaseFile file) {
  return {.extension = ".db", .companions = {"-journal", "-wal", "-shm"}, .onlyLast = file == DatabaseFile::ImageCache};
}

/// An empty file is an empty database to SQLite. One that cannot be asked is taken to have them.
bool HasTables(sql::Database& database) {
  bool found = true;
  database.Run(AsError("BeginFirstRun:"), [&](Connection& connection) {
    found = !connection.QueryTexts("SELECT name FROM sqlite_master WHERE type = 'table'").empty();
  });
  return found;
}

// A table that cannot be repaired must not keep the others from being made.
void Repair(Connection& connection, DatabaseFile file, const sql::Schema& table) {
  try {
    if (!table.AddMissingColumns(connection)) DeBug_My::Log("没有表：{}  {}", FileName(file), table.name);
  } catch (const std::exception& failure) {
    DeBug_My::LogError("需要创建表：{}  {}: {}", FileName(file), table.name, failure.what());
  }
}

}  // namespace

DevavaDatabase::DevavaDatabase()
    : game(std::make_unique<sql::Database>(GetTargetUri(tables::kGameFile), sql::Database::Mode::OpenOnDemand)),
      images(std::make_unique<sql::Database>(GetTargetUri(tables::kImageFile), sql::Database::Mode::KeepOpen)) {
  images->onDamage = [this] { return RenewPictures("it is damaged"); };
}

DevavaDatabase::~DevavaDatabase() = default;

std::filesystem::path DevavaDatabase::GetTargetUri(std::string_view fileName) { return Folders::Data() / fileName; }

bool DevavaDatabase::DBExist(DatabaseFile file) const { return files::Exists(GetTargetUri(FileName(file))); }

void DevavaDatabase::CheckWritable() {
  for (const DatabaseFile file : {DatabaseFile::GameCache, DatabaseFile::ImageCache}) {
    const fs::path path = GetTargetUri(FileName(file));
    std::error_code ignored;
    // Any other thing in its place is set aside at the start.
    if (fs::is_regular_file(path, ignored) && !files::CanChange(path)) {
      throw std::runtime_error(fmt::format("cannot use the database {}: it cannot be written", path.string()));
    }
  }
}

void DevavaDatabase::SetAsideDamaged() {
  constexpr DatabaseFile kFiles[] = {DatabaseFile::GameCache, DatabaseFile::ImageCache};
  const auto refuse = [](const fs::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", path.string(), reason));
  };
  // Both are looked at before either is moved, so that a refusal leaves the folder as it was.
  std::vector<std::pair<DatabaseFile, sql::FileCheck>> damaged;
  for (const DatabaseFile file : kFiles) {
    const fs::path path = GetTargetUri(FileName(file));
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(path, ignored))) continue;
    sql::FileCheck check = sql::CheckFile(path, file == DatabaseFile::GameCache);
    // Held by another program, or a link that leads nowhere: every operation would fail as the look did.
    if (check.finding == sql::FileCheck::Finding::Unknown)
      refuse(path, fmt::format("it cannot be opened ({})", check.reason));
    if (check.finding == sql::FileCheck::Finding::Damaged) damaged.emplace_back(file, std::move(check));
  }
  for (const auto& [file, check] : damaged) {
    const fs::path path = GetTargetUri(FileName(file));
    std::string whyNot;
    const std::optional<fs::path> aside = files::SetAside(path, AsideOf(file), whyNot);
    if (!aside) refuse(path, fmt::format("it cannot be read ({}), nor moved aside ({})", check.reason, whyNot));
    if (file == DatabaseFile::GameCache) {
      logging::Error("The game database {} cannot be read ({}); it is kept as {}, and the game starts on a new one",
                     path.string(), check.reason, aside->string());
    } else {
      logging::Warning("The picture cache {} cannot be read ({}); it is kept as {}, and the pictures are fetched again",
                       path.string(), check.reason, aside->string());
    }
  }
}

bool DevavaDatabase::RenewPictures(std::string_view damage) {
  const fs::path path = GetTargetUri(tables::kImageFile);
  std::string whyNot;
  const std::optional<fs::path> aside = files::SetAside(path, AsideOf(DatabaseFile::ImageCache), whyNot);
  if (!aside) {
    logging::Error("{} cannot be read ({}), nor moved aside: {}", path.string(), damage, whyNot);
    return false;
  }
  logging::Warning("The picture cache {} cannot be read ({}); it is kept as {}, and the pictures are fetched again",
                   path.string(), damage, aside->string());
  CreateTables(DatabaseFile::ImageCache);
  return true;
}

bool DevavaDatabase::BeginFirstRun() {
  const fs::path mark = GetTargetUri(kFirstRunMark);
  if (DBExist(DatabaseFile::GameCache) && !files::Exists(mark) && HasTables(*game)) return false;
  // Before the game database comes to exist, so that no moment of this start can leave one that passes for whole.
  files::Write(mark, "");
  return true;
}

void DevavaDatabase::EndFirstRun() {
  std::error_code failure;
  std::filesystem::remove(GetTargetUri(kFirstRunMark), failure);
  if (failure) logging::Error("{} cannot be removed: {}", kFirstRunMark, failure.message());
}

bool DevavaDatabase::InTransaction(const std::function<void()>& writes) {
  return game->Transact(AsError("InTransaction:"), writes);
}

void DevavaDatabase::CreateTables(DatabaseFile file) {
  Of(file).Write(AsError("CreateTables:"), [&](Connection& connection) {
    for (const sql::Schema* table : tables::In(file)) {
      Repair(connection, file, *table);
      table->Create(connection);
    }
  });
}

bool DevavaDatabase::CheckUpdateColum(DatabaseFile file, std::string_view table, std::string_view column) {
  bool exists = false;
  bool hasColumn = false;
  const bool read = Of(file).Run(AsInfo("CheckUpdateColum："), [&](Connection& connection) {
    connection.Query("SELECT name, sql FROM sqlite_master WHERE type = 'table'", {}, [&](const sql::Cells& cells) {
      const std::string name = sql::TextOf(cells[0]);
      exists = exists || name == table;
      if (strings::Contains(name, table)) hasColumn = strings::Contains(sql::TextOf(cells[1]), column);
      return true;
    });
  });
  return read && exists && hasColumn;
}

bool DevavaDatabase::RenameListOld(DatabaseFile file, std::string_view oldName, std::string_view newName) {
  return Of(file).Run(AsInfo("RenameListOld："), [&](Connection& connection) {
    connection.Execute(fmt::format("ALTER TABLE {} RENAME TO {}", sql::Quoted(oldName), sql::Quoted(newName)));
  });
}

// A name in double quotes that is no column would be read as a text, so each must be one of its table's.
bool DevavaDatabase::InsertTableFromOld(DatabaseFile file, std::string_view newTable, std::string_view oldTable,
                                        const tsl::ordered_map<std::string, std::string>& columns) {
  constexpr sql::FailureLog kLog = AsInfo("InsertTableFromOld：");
  return Of(file).Run(kLog, [&](Connection& connection) {
    const std::string from = sql::Quoted(oldTable);
    const std::string into = sql::Quoted(newTable);
    const int64_t rows =
        strings::Parse<int64_t>(connection.QueryTexts(fmt::format("SELECT COUNT(*) FROM {}", from)).at(0)).value_or(0);
    // Then there is nothing that could go wrong, even if the old table lacks a column named.
    if (rows == 0) return;

    const auto columnsOf = [&](std::string_view table) {
      std::vector<std::string> names;
      for (const std::string& name :
           connection.QueryTexts("SELECT name FROM pragma_table_info(?)", {std::string(table)}))
        names.push_back(strings::ToLower(name));
      return names;
    };
    const std::vector<std::string> oldColumns = columnsOf(oldTable);
    const std::vector<std::string> newColumns = columnsOf(newTable);
    const auto has = [](const std::vector<std::string>& names, std::string_view name) {
      return std::ranges::count(names, strings::ToLower(name)) > 0;
    };
    std::vector<std::string> newNames;
    std::vector<std::string> oldNames;
    std::string oldKey;
    for (const auto& [newName, oldName] : columns) {
      if (newName.empty() && oldName.empty()) continue;
      if (!has(oldColumns, oldName)) {
        logging::Warning("{}{} has no column {}, so {} of {} gets nothing", kLog.label, oldTable, oldName, newName,
                         newTable);
        continue;
      }
      if (!has(newColumns, newName)) {
        logging::Warning("{}{} has no column {}, so {} of {} is not copied", kLog.label, newTable, newName, oldName,
                         oldTable);
        continue;
      }
      if (newName == "_id") oldKey = sql::Quoted(oldName);
      newNames.push_back(sql::Quoted(newName));
      oldNames.push_back(sql::Quoted(oldName));
    }
    if (newNames.empty()) throw std::runtime_error(fmt::format("{} has none of the columns to copy", oldTable));

    int copied = 0;
    std::string free;
    if (!oldKey.empty()) {
      // A row whose key the new table has given to another since gets one above every key of both.
      std::vector<std::string> renumbered = oldNames;
      renumbered[std::ranges::find(newNames, sql::Quoted("_id")) - newNames.begin()] = fmt::format(
          "(SELECT max(top) FROM (SELECT max(_id) AS top FROM {0} UNION ALL SELECT max({2}) FROM {1})) + "
          "row_number() OVER (ORDER BY {2})",
          into, from, oldKey);
      copied += connection.Execute(
          fmt::format("INSERT OR IGNORE INTO {} ({}) SELECT {} FROM {} WHERE {} IN (SELECT _id FROM {})", into,
                      fmt::join(newNames, ","), fmt::join(renumbered, ","), from, oldKey, into));
      free = fmt::format(" WHERE {} NOT IN (SELECT _id FROM {})", oldKey, into);
    }
    copied += connection.Execute(fmt::format("INSERT OR IGNORE INTO {} ({}) SELECT {} FROM {}{}", into,
                                             fmt::join(newNames, ","), fmt::join(oldNames, ","), from, free));
    if (copied < rows) {
      kLog.Write(fmt::format("{} of the {} rows of {} break a rule of {} and are left out", rows - copied, rows,
                             oldTable, newTable),
                 connection.LastStatement());
    }
  });
}

bool DevavaDatabase::DropTableListold(DatabaseFile file, std::string_view table) {
  return Of(file).Run(AsInfo("DropTableListold："), [&](Connection& connection) {
    connection.Execute(fmt::format("DROP TABLE {}", sql::Quoted(table)));
  });
}

// Looks at the newest picture table, which is not "ImageCache" before its rename: by the time this asks, the repair
// has given even the oldest "ImageCache" the new column.
bool DevavaDatabase::NeedRenameImage_Cache() {
  return !CheckUpdateColum(DatabaseFile::ImageCache, "ImageCache", "PuzzleImage_2048");
}

// Every step runs whatever became of the one before: a new install has nothing to copy, yet needs the new table.
void DevavaDatabase::RenameColmunImage_Cache() {
  constexpr DatabaseFile kFile = DatabaseFile::ImageCache;
  // The index would go with the old table, and its name would keep the new table from having one.
  images->Run(AsInfo("DropIndexOld："),
              [](Connection& connection) { connection.Execute("DROP INDEX IF EXISTS ImageCache_PuzzleName"); });
  RenameListOld(kFile, "ImageCache", kOldPictures);
  CreateTables(kFile);
  MoveOldPictures();
}

bool DevavaDatabase::HasOldPictures() {
  bool found = false;
  images->Run(AsInfo("HasOldPictures："), [&](Connection& connection) {
    found = !connection
                 .QueryTexts("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                             {std::string(kOldPictures)})
                 .empty();
  });
  return found;
}

// The old table goes only with the copy of its rows, so that a copy that fails, or a start cut short, loses no picture.
void DevavaDatabase::MoveOldPictures() {
  constexpr DatabaseFile kFile = DatabaseFile::ImageCache;
  const bool moved = images->Transact(AsInfo("MoveOldPictures："), [&] {
    if (InsertTableFromOld(kFile, "ImageCache", kOldPictures,
                           {{"_id", "_id"},
                            {"PuzzleName", "PuzzleName"},
                            {"Thumbnail", "Thumbnail"},
                            {"PuzzleImage_2048", "PuzzleImage"},
                            {"BGImage", "BGImage"},
                            {"OriginalImage", "OriginalImage"}})) {
      DropTableListold(kFile, kOldPictures);
    }
  });
  if (!moved) logging::Warning("the pictures of {} stay there, to be moved at the next start", kOldPictures);
}

}  // namespace devava
