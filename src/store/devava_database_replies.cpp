/*
 * Caches the server's replies in the game database, one row per id, with readers that each fetch
 * only the columns they need. It also fills that cache from a seed file on the first run and
 * offers deletes by table or column name. Names that arrive as text are first matched with the
 * known tables, and one that matches none leads to no change in the data.
 */
#include <set>

#include "engine/core/strings.h"
#include "store/devava_database.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

using sql::AsError;
using sql::AsInfo;
using sql::Connection;

constexpr std::string_view kApostrophe = "'";
// Stands in for an apostrophe in stored replies: "it's" is kept as "it^^^^^s". A reply that itself
// contains five carets in a row would come back with an apostrophe.
constexpr std::string_view kStoredApostrophe = "^^^^^";

// Gives a reply without a digest a single blank, both for the callers of GetNetData_MD5 and for
// the rows that CopyInit writes.
std::vector<CacheNetJson> WithBlankForNoDigest(std::vector<CacheNetJson> replies) {
  for (CacheNetJson& reply : replies) {
    if (reply.MD5.empty()) reply.MD5 = " ";
  }
  return replies;
}

bool Empty(sql::Database& database, const sql::Schema& table) {
  return database.Write(AsError("DeleteTable:"), [&](Connection& connection) {
    table.DeleteAll(connection);
    // SQLite keeps the last number given out for an AUTOINCREMENT table in sqlite_sequence.
    // Setting it to 0 makes the numbering of the emptied table start at 1 again.
    connection.Execute("UPDATE sqlite_sequence SET seq = 0 WHERE name = ?", {std::string(table.name)});
  });
}

/// One of the tables that the game makes in the file.
const sql::Schema* SchemaOf(DatabaseFile file, std::string_view name) {
  for (const sql::Schema* table : tables::In(file)) {
    if (table->name == name) return table;
  }
  return nullptr;
}

bool HasColumn(const sql::Schema& table, std::string_view name) {
  // "_id" is accepted for any table without being looked up in the list of columns.
  return name == "_id" || std::ranges::count(table.columns, name, &sql::Column::name) > 0;
}

}  // namespace

std::string DevavaDatabase::InSQLReSetString(std::string_view reply) {
  return strings::ReplaceAll(reply, kApostrophe, kStoredApostrophe);
}

std::string DevavaDatabase::OutSQLReSetString(std::string_view stored) {
  return strings::ReplaceAll(stored, kStoredApostrophe, kApostrophe);
}

std::vector<CacheNetJson> DevavaDatabase::GetNetData(NetTable table) {
  // The digest is not among these columns, so callers who need it use GetNetData_MD5, which in
  // turn leaves out the reply's text.
  std::vector<CacheNetJson> replies =
      game->ReadAll(tables::Of(table), AsError("GetNetData:"), {.columns = {"NetId", "Value", "Version", "IsUpdate"}});
  for (CacheNetJson& reply : replies) reply.Value = OutSQLReSetString(reply.Value);
  return replies;
}

std::vector<CacheNetJson> DevavaDatabase::GetNetData_MD5(NetTable table) {
  return WithBlankForNoDigest(
      game->ReadAll(tables::Of(table), AsError("GetNetData_MD5:"), {.columns = {"NetId", "MD"}}));
}

std::vector<CacheNetJson> DevavaDatabase::GetNetDataIsUpDate(NetTable table) {
  return game->ReadAll(tables::Of(table), AsError("GetNetDataIsUpDate:"), {.columns = {"NetId", "IsUpdate"}});
}

bool DevavaDatabase::InsertNetData(NetTable table, const CacheNetJson& reply) {
  return game->Write(AsError("InsertNetData:"), [&](Connection& connection) {
    // Without this delete a repeated reply would add a second row for its id. The whole row is
    // replaced, including the IsUpdate flag.
    tables::Of(table).Delete(connection, "NetId", reply.Netid);
    tables::Of(table).Insert(connection, reply);
  });
}

bool DevavaDatabase::SetNetData_IsClick(NetTable table, std::string_view netId) {
  return game->Write(AsError("SetNetData_IsClick:"), [&](Connection& connection) {
    connection.Execute(fmt::format("UPDATE {} SET IsUpdate = ? WHERE NetId = ?", tables::Of(table).name),
                       {tables::kFalse, std::string(netId)});
  });
}

// Each name is tried as a reply table and as a picture table. Names that are neither are passed
// over, and the banner pictures are deliberately left in place.
void DevavaDatabase::ClearAllNetData(const std::vector<std::string>& tableNames) {
  for (const std::string& name : tableNames) {
    if (const auto replies = ParseEnum<NetTable>(name)) Empty(*game, tables::Of(*replies));
    const auto pictures = ParseEnum<PictureTable>(name);
    if (pictures && pictures != PictureTable::BannerImageCache) Empty(*images, tables::Of(*pictures));
  }
}

// A first run that was cut short, or whose seed could not be read, is done again by the next start, which may find
// some of the seed's rows, or the server's newer replies, in place already: an id that is there keeps its row.
void DevavaDatabase::CopyInit() {
  sql::Database seed(GetTargetUri(DB_Init), sql::Database::Mode::ReadOnly);
  const auto copy = [&](NetTable table, const sql::FailureLog& readLog, const sql::FailureLog& writeLog) {
    std::vector<CacheNetJson> replies;
    // The rows read before a failure stay in the list and are still written below. The failed read
    // then makes the copy's result false, which leaves the rest to the next start.
    const bool read = seed.Run(readLog, [&](Connection& connection) {
      tables::Of(table).Scan(connection, {}, readLog, [&](CacheNetJson& reply) {
        replies.push_back(std::move(reply));
        return true;
      });
    });
    replies = WithBlankForNoDigest(std::move(replies));
    return game->Write(writeLog, [&](Connection& connection) {
      const std::vector<std::string> ids =
          connection.QueryTexts(fmt::format("SELECT NetId FROM {}", tables::Of(table).name));
      const std::set<std::string> present(ids.begin(), ids.end());
      for (CacheNetJson& reply : replies) {
        // Skips an id that already has a row, so a newer reply from the server is not overwritten
        // by the seed.
        if (present.contains(reply.Netid)) continue;
        reply.IsUpdate = tables::kTrue;
        tables::Of(table).Insert(connection, reply);
      }
    }) && read;
  };
  // Both results are stored before they are tested, so a failure with the groups does not stop the
  // categories from being copied. The first run ends only when both succeeded.
  const bool groups =
      copy(NetTable::GroupNetData, AsError("CopyInit GetGroupData:"), AsError("CopyInit InsertGroupData:"));
  const bool categories =
      copy(NetTable::CateiorNetData, AsError("CopyInit GetCateData:"), AsInfo("CopyInit InsertCateData:："));
  if (groups && categories) EndFirstRun();
}

bool DevavaDatabase::DeleteOneDataTable(DatabaseFile file, std::string_view table, std::string_view column,
                                        std::string_view value) {
  constexpr sql::FailureLog kLog = AsError("DeleteOneDataTable:");
  const sql::Schema* schema = SchemaOf(file, table);
  // An unknown table or column is logged and gives false before any database is touched.
  if (!schema || !HasColumn(*schema, column)) {
    kLog.Write(fmt::format("no column {} in a table {} of the store", column, table), "");
    return false;
  }
  return Of(file).Write(kLog, [&](Connection& connection) { schema->Delete(connection, column, std::string(value)); });
}

bool DevavaDatabase::DeleteTable(DatabaseFile file, std::string_view table) {
  const sql::Schema* schema = SchemaOf(file, table);
  if (!schema) AsError("DeleteTable:").Write(fmt::format("no table {} in the store", table), "");
  // The null test comes first, so an unknown table gives false and is never dereferenced.
  return schema && Empty(Of(file), *schema);
}

}  // namespace devava
