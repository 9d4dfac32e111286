#pragma once

#include <functional>
#include <string_view>

#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"

namespace devava {

/// One kind of reward on a win-coin panel: how it is counted and booked, and the parts that show it.
struct WinRewardLine {
  /// The glow, the ring and the light flare up, and the icon and the amount grow.
  void Enter() const;
  /// Flies the paid icons to the balance, which counts up from `balanceBefore`.
  void ShowPaid(int balanceBefore, int paid) const;

  /// Made from "Prefabs/Win/CoinPanel/RewardGroup".
  Handle<Object> group;
  Handle<Object> icon;
  /// "+ 20"
  Handle<AddCoin> amount;
  /// The balance; the icons fly to its parent.
  Handle<AddCoin> total;

  std::function<int()> balance;
  /// What the win pays without an ad.
  std::function<int()> base;
  /// Writes the ledger row, and answers the amount that was really paid.
  std::function<int(int amount, std::string_view reason)> book;
};

}  // namespace devava
