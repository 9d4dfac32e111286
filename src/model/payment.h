#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace devava {

class PuzzleInfo;
struct ItemMode;

/// What moves coins. A charge looks at the live balance, never at a number on screen, and the rows of one payment are
/// written together or not at all.
namespace payment {

enum class Result {
  Paid,
  /// The balance is below the price.
  Short,
  /// The picture can be played already; nothing was charged.
  Owned,
  /// The store could not be written.
  Failed
};

bool CanAfford(int price);

/// Runs `deliver`, which writes the rows of what is bought, and books the price after them.
Result Charge(int price, std::string_view reason, std::string_view tag, const std::function<void()>& deliver);

/// Unlocks a picture for its coin price, or for its lower price after an ad.
Result BuyPuzzle(const PuzzleInfo& puzzle, bool afterAd);

/// An amount of one row of the item table.
struct Prize {
  const ItemMode* item = nullptr;
  int amount = 0;
};

/// The prize of a chest's box, with its amount rolled. A box or an item that the tables lack is logged, and has no
/// item.
Prize RollBox(int boxId);

/// Books the coins, hints and previews among the prizes, each `factor` times over. Answers whether they were written.
bool Grant(const std::vector<Prize>& prizes, int factor, std::string_view coinReason, std::string_view toolSource);

}  // namespace payment
}  // namespace devava
