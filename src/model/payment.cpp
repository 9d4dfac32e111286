/*
 * Moves coins, hints and previews through GameConfiguration, with the rows of one payment or prize
 * list inside one transaction. A picture purchase checks ownership, settles the price and hands
 * its unlock to Charge as the delivery. Prizes flow the other way: a box roll gives an item and an
 * amount, and Grant books a list of them.
 */
#include "model/payment.h"

#include <algorithm>

#include "app/debug_my.h"
#include "config/coin_data.h"
#include "config/design_tables.h"
#include "engine/core/random.h"
#include "model/game_configuration.h"

namespace devava::payment {

bool CanAfford(int price) { return GameConfiguration::Instance().GetCoinData() >= price; }

Result Charge(int price, std::string_view reason, std::string_view tag, const std::function<void()>& deliver) {
  if (!CanAfford(price)) return Result::Short;
  auto& game = GameConfiguration::Instance();
  const bool written = game.InTransaction([&] {
    deliver();
    // SetCoinData takes a change, not a new balance: a price of 30 goes in as -30.
    game.SetCoinData(-price, reason, tag);
  });
  return written ? Result::Paid : Result::Failed;
}

Result BuyPuzzle(const PuzzleInfo& puzzle, bool afterAd) {
  auto& game = GameConfiguration::Instance();
  const std::string& sid = puzzle.PuzzleSid;
  if (game.GetOneIsUnLock(sid)) return Result::Owned;
  // A price below 0 in the catalogue would pay the player for the picture.
  const int price = std::max(afterAd ? puzzle.ADPrice : puzzle.BasePrice, 0);
  // The unlock record keeps the price charged, so a catalogue price of -5 is stored as 0.
  return Charge(price, afterAd ? reasons::kADBuyPuzzle : reasons::kNoADBuyPuzzle, sid,
                [&] { game.SetUnLockData(sid, std::to_string(price)); });
}

Prize RollBox(int boxId) {
  const BoxItemModel* box = BoxItemModelMgr::Instance().GetModel(boxId);
  const ItemMode* item = box ? ItemModeMgr::Instance().GetModel(box->itemID) : nullptr;
  if (!item) {
    DeBug_My::LogError("Box {} or its item is not in the tables", boxId);
    return {};
  }
  // A max of 0 means a fixed amount. Otherwise itemcount 5 with max 8 calls Random::Int(5, 9).
  return {item, box->max == 0 ? box->itemcount : Random::Int(box->itemcount, box->max + 1)};
}

bool Grant(const std::vector<Prize>& prizes, int factor, std::string_view coinReason, std::string_view toolSource) {
  auto& game = GameConfiguration::Instance();
  return game.InTransaction([&] {
    for (const auto& [item, amount] : prizes) {
      // A prize without an item, as RollBox gives for a missing box, has no kind and books
      // nothing.
      const std::optional<ItemKind> kind = item ? item->Kind() : std::nullopt;
      if (kind == ItemKind::coin) game.SetCoinData(factor * amount, coinReason);
      if (kind == ItemKind::hint) game.SetTooldata(GameConfiguration::Tool::Tip, factor * amount, toolSource);
      if (kind == ItemKind::preview) game.SetTooldata(GameConfiguration::Tool::Preview, factor * amount, toolSource);
    }
  });
}

}  // namespace devava::payment
