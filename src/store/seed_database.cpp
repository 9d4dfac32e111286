/*
 * Builds a database file from scratch, with one table of group replies and one of category
 * replies.
 */
#include "store/seed_database.h"

#include "store/tables.h"

namespace devava {

void WriteSeedDatabase(const std::filesystem::path& file, const std::vector<CacheNetJson>& groups,
                       const std::vector<CacheNetJson>& categories) {
  std::filesystem::remove(file);
  sql::Connection connection(file);
  const auto fill = [&](NetTable table, const std::vector<CacheNetJson>& replies) {
    tables::Of(table).Create(connection);
    for (const CacheNetJson& reply : replies) tables::Of(table).Insert(connection, reply);
  };
  // One commit for all rows is far quicker than one for each. If an insert throws, the connection
  // closes without the commit and SQLite rolls everything back.
  connection.Execute("BEGIN");
  fill(NetTable::GroupNetData, groups);
  fill(NetTable::CateiorNetData, categories);
  connection.Execute("COMMIT");
}

}  // namespace devava
