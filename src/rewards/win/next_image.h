#pragma once

#include "catalogue/records/puzzle_info.h"
#include "screen_kit/item_view.h"

namespace devava {

class WinSceneScript;

/// A card of the win scene: a recommended picture with its mystery cover, progress, date, festival tag and price.
class NextImage : public Item_View {
 public:
  /// Fits the date and the progress badge to a row of that many cards.
  void ReSetSize(int cards);
  /// `play` is given `position` when the card is tapped and its picture need not be bought first.
  void SetData(Callback<int> play, int position, Handle<WinSceneScript> scene);
  void ShowContent(PuzzleInfoPtr puzzle);

  using Item_View::PlayGame;
  void PlayGame() override { clickAction(mPos); }
  void UnLockAnimation() override { SetCoinCost(); }
  std::string OfferedSid() const override { return shown ? shown->PuzzleSid : std::string(); }

 protected:
  void OnWake() override;

 private:
  void DoAction();
  bool IsLock_Free() const;
  void ShowProgress();
  void ShowDate();
  void SetCoinCost();

  Callback<int> clickAction;
  int mPos = -1;
  Handle<WinSceneScript> winScene;
  PuzzleInfoPtr shown;
};

}  // namespace devava
