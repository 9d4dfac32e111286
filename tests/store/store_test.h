#pragma once

#include <string>
#include <vector>

#include "app/debug_my.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"
#include "store/sql/connection.h"
#include "tests/support/engine_test.h"

namespace devava {

/// An empty data folder with the game's log on, and a view of its databases past the store.
class StoreTest : public EngineTest {
 protected:
  static constexpr char kGame[] = "DevavaGameCache.db";
  static constexpr char kImages[] = "ImageCache.db";

  StoreTest() { DeBug_My::ForceShow(); }

  static DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

  /// Runs one statement. Each row of its result is its fields joined by "|".
  std::vector<std::string> Sql(std::string statement, std::string_view file = kGame) const {
    std::vector<std::string> rows;
    sql::Connection(data.Path() / file).Query(std::move(statement), {}, [&](const sql::Cells& cells) {
      std::vector<std::string> fields;
      for (const sql::Cell& cell : cells) fields.push_back(cell.index() == 0 ? "NULL" : sql::TextOf(cell));
      rows.push_back(fmt::to_string(fmt::join(fields, "|")));
      return true;
    });
    return rows;
  }

  /// From now on the table refuses new rows, as a full disk would.
  void RefuseInserts(std::string_view table) const {
    Sql(fmt::format("CREATE TRIGGER Refuse{0} BEFORE INSERT ON {0} BEGIN SELECT RAISE(FAIL, 'full'); END", table));
  }

  int Logged(std::string_view text) const {
    return std::ranges::count_if(logLines, [&](const std::string& line) { return strings::Contains(line, text); });
  }
};

/// The same with the tables made.
class ReadyStoreTest : public StoreTest {
 protected:
  ReadyStoreTest() {
    Store().CreateTables(DatabaseFile::GameCache);
    Store().CreateTables(DatabaseFile::ImageCache);
  }
};

}  // namespace devava
