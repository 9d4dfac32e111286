// The files, and their tables. The other operations are in devava_database_*.cpp, by topic.
#include "store/devava_database.h"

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

// A table that cannot be repaired must not keep the others from being made.
void Repair(Connection& connection, DatabaseFile file, const sql::Schema& table) {
  try {
    if (!table.AddMissingColumns(connection)) DeBug_My::Log("没有表：{}  {}", FileName(file), table.name);
  } catch (const std::exception& failure) {
    DeBug_My::LogError("需要创建表：{}", failure.what());
  }
}

// Looks at the newest table whose name holds `table`, which need not be that table. The picture cache's rename relies
// on this: by the time it asks, the repair has given even the oldest "ImageCache" the new column.
bool CheckUpdateColum(sql::Database& database, std::string_view table, std::string_view column) {
  bool exists = false;
  bool hasColumn = false;
  const bool read = database.Run(AsInfo("CheckUpdateColum："), [&](Connection& connection) {
    connection.Query("SELECT name, sql FROM sqlite_master WHERE type = 'table'", {}, [&](const sql::Cells& cells) {
      const std::string name = sql::TextOf(cells[0]);
      exists = exists || name == table;
      if (strings::Contains(name, table)) hasColumn = strings::Contains(sql::TextOf(cells[1]), column);
      return true;
    });
  });
  return read && exists && hasColumn;
}

}  // namespace

DevavaDatabase::DevavaDatabase()
    : game(std::make_unique<sql::Database>(GetTargetUri(tables::kGameFile), sql::Database::Mode::OpenOnDemand)),
      images(std::make_unique<sql::Database>(GetTargetUri(tables::kImageFile), sql::Database::Mode::KeepOpen)) {}

DevavaDatabase::~DevavaDatabase() = default;

std::filesystem::path DevavaDatabase::GetTargetUri(std::string_view fileName) { return Folders::Data() / fileName; }

bool DevavaDatabase::DBExist(DatabaseFile file) const { return files::Exists(GetTargetUri(FileName(file))); }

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

bool DevavaDatabase::NeedRenameImage_Cache() { return !CheckUpdateColum(*images, "ImageCache", "PuzzleImage_2048"); }

// Every step runs whatever became of the one before: a new install has nothing to copy, yet needs the new table.
void DevavaDatabase::RenameColmunImage_Cache() {
  const auto step = [&](std::string_view label, const char* statement) {
    images->Run(AsInfo(label), [&](Connection& connection) { connection.Execute(statement); });
  };
  // The index would go with the old table, and its name would keep the new table from having one.
  step("DropIndexOld：", "DROP INDEX IF EXISTS ImageCache_PuzzleName");
  step("RenameListOld：", "ALTER TABLE ImageCache RENAME TO Old_ImageCache");
  CreateTables(DatabaseFile::ImageCache);
  step("InsertTableFromOld：",
       "INSERT INTO ImageCache (_id, PuzzleName, Thumbnail, PuzzleImage_2048, BGImage, OriginalImage) "
       "SELECT _id, PuzzleName, Thumbnail, PuzzleImage, BGImage, OriginalImage FROM Old_ImageCache");
  step("DropTableListold：", "DROP TABLE Old_ImageCache");
}

}  // namespace devava
