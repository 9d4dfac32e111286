/*
 * Builds the reward lines of the win panel, coins first and then leaves. The leaf line carries
 * callbacks that read the balance, work out the win's amount and book it in the festival data;
 * building the line books nothing.
 */
#include "events/collect/win_coin_panel_chun_ji_jie_ri.h"

#include <algorithm>

#include "engine/storage/resources.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"

namespace devava {

std::vector<WinRewardLine> WinCoinPanel_ChunJiJieRi::Rewards() {
  Child<CoinMove>("PieceGroup/AnimationGroup")
      ->SetSprite(resources::LoadSprite("UITexture/Home/Activity/ChunJiJieRi_2022/Leaf_56"));
  ChunJiJieRi_2022_Data& spring = ChunJiJieRi_2022_Data::Instance();
  WinRewardLine leaves{.group = Child("PieceGroup"),
                       .icon = Child("PieceGroup/Piece"),
                       .amount = Child<AddCoin>("PieceGroup/GetPiece"),
                       .total = Child<AddCoin>("RightUpGroup/RightUp_Piece/Image/PieceImage/AllPieceText"),
                       .balance = [&spring] { return spring.GetNowChip(); },
                       .base =
                           [] {
                             // Read when the callback runs, so the amount follows the piece count
                             // and rotation held at that moment.
                             const GameConfiguration& game = GameConfiguration::Instance();
                             return ChunJiJieRi_2022_Data::GetWinChipBase(game.piecesCount, game.isRotation);
                           },
                       .book =
                           [&spring](int chips, std::string_view reason) {
                             // Pays only what still fits and returns that amount: with 115 of 120
                             // held, a win of 10 books 5. A full collection or a negative amount
                             // gives 0, and nothing is booked.
                             const int paid = std::clamp(chips, 0, spring.AllPieceCount - spring.GetNowChip());
                             if (paid > 0) spring.AddChip(paid, reason);
                             return paid;
                           }};
  return {CoinLine("RightUpGroup/RightUp_Coin/Image/CoinImage/AllCoinText"), leaves};
}

}  // namespace devava
