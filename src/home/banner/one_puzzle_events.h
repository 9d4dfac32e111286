#pragma once

#include <string_view>

#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "home/banner/banner_item.h"

namespace devava {

namespace ui {
class Text;
}

/// A card that offers one puzzle of a category and starts it with a tap. It waits for the category and its
/// pictures, picks one at random (again at every new day), and is ready once its thumbnail is on screen. The kinds
/// differ in their pick and their label.
class OnePuzzleBannerCard : public BannerItem {
 public:
  void SetEventData(std::optional<int> categoryId) override;
  void DayChangeReSet() override { StartLoading(GetCategorys()); }
  void ShowPanel() override;
  void RefreshTimeCount() override;
  void OnClick() override { PlayGame(true); }
  void PlayGame(bool fromUser);

  Handle<ui::RawImage> mPhoto;
  Handle<ui::RawImage> mPhoto_BG;
  Handle<ui::Text> mName_txt;
  int mCategorysNetID = -1;
  CategorysPtr mCategorys;
  /// Null until picked.
  PuzzleInfoPtr mPuzzleinfo;
  int mGetNetCount = 0;
  float timer_image = 1;

 protected:
  explicit OnePuzzleBannerCard(std::string_view label) : label(label) {}

  /// The puzzle to offer, or null when there is none.
  virtual PuzzleInfoPtr RandomOneEvent() = 0;

  void FindObject() override;
  void OnUpdate() override;
  /// Whether the card shows nothing where the pick should be.
  bool LostPhoto() const;

 private:
  Routine GetCategorys();
  void SetPhoto();
  void ShowPhoto();

  std::string_view label;
};

/// One free puzzle of a free category; failing that, of the whole catalogue. The category's name shows only while
/// the puzzle is the category's.
class FreePhoto_OnePuzzle_Event : public OnePuzzleBannerCard {
 public:
  FreePhoto_OnePuzzle_Event() : OnePuzzleBannerCard("FreePhoto_OnePuzzle_Event") {}

  /// A free puzzle of the category that has not been played; null when there is none.
  PuzzleInfoPtr GetNowCateoryPuzzle() const;
  /// A free puzzle of the catalogue that no wheel, festival, daily or selection holds: one not played if there is
  /// one, else a finished one, else one in progress.
  static PuzzleInfoPtr GetAllCateoryPuzzle();

 protected:
  PuzzleInfoPtr RandomOneEvent() override;
};

/// One puzzle of the mystery category, preferably not finished.
class MyStery_One_Event : public OnePuzzleBannerCard {
 public:
  MyStery_One_Event() : OnePuzzleBannerCard("MyStery_One_Event") {}

 protected:
  PuzzleInfoPtr RandomOneEvent() override;
};

}  // namespace devava
