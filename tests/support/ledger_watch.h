#pragma once

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace devava {

/// The rows that the running game's ledgers have gained since this was made, the oldest first.
class LedgerWatch {
 public:
  explicit LedgerWatch(const TestGame& game) : game(game) {
    coinsBefore = Coins().size();
    toolsBefore = Tools().size();
  }

  /// "-90 NoADBuyTip"
  std::vector<std::string> Coins() const { return Rows("Variation || ' ' || DoWhat", "OrderData", coinsBefore); }
  /// "Tip 3 noADbuy"
  std::vector<std::string> Tools() const {
    return Rows("ToolName || ' ' || ChangeCount || ' ' || Source", "ToolsData", toolsBefore);
  }

 private:
  std::vector<std::string> Rows(std::string_view text, std::string_view table, size_t skipped) const {
    return game.SqlColumn("DevavaGameCache.db",
                          fmt::format("SELECT {} FROM {} ORDER BY rowid LIMIT -1 OFFSET {}", text, table, skipped));
  }

  const TestGame& game;
  size_t coinsBefore = 0;
  size_t toolsBefore = 0;
};

}  // namespace devava
