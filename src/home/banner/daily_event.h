#pragma once

#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "home/banner/banner_item.h"

namespace devava {

namespace ui {
class Text;
}

/// The card of today's daily puzzle ("Prefabs/HomeScene/BannerEvent/Daily_Event"): its picture, the day ("JUNE  15")
/// and "PLAY", or "MORE" once it has been finished. It waits for the daily calendar, shows the newest day that it has
/// while asking for today's, and is ready once the 1024-pixel picture is on screen. A tap starts or continues the
/// puzzle; a finished one opens the daily tab instead.
class DailyEvent : public BannerItem {
 public:
  void SetEventData(std::optional<int> value) override;
  void DayChangeReSet() override { SetEventData({}); }
  void ShowPanel() override { RefreshTimeCount(); }
  void RefreshTimeCount() override;
  void OnClick() override { PlayGame(true); }

  /// Fills the card for `mNowDaily_Puzzleinfo`, of that day of the month.
  void ShowPuzzleInfo(int day, const CategorysPtr& category);
  void PlayGame(bool fromUser);

  Handle<ui::RawImage> PhotoImage;
  Handle<ui::Text> mDailyName;
  Handle<ui::Text> mDailyName_Shadow;
  Handle<ui::Text> mPlayButton_txt;
  /// Null until the calendar has one.
  PuzzleInfoPtr mNowDaily_Puzzleinfo;
  /// Set once the large picture has been shown: from then on, a freed picture is loaded again.
  bool dogWatch = false;
  float timer_image = 1;

 protected:
  void FindObject() override;
  void OnUpdate() override;

 private:
  Routine GetNowDailyPuzzle();
  /// Asks for the items of every month of the calendar.
  void RequestMonths(const char* scene);
  void GetPthotImage();
  void ShowItemImage();
  void ShowItemImage_1024();
  void EnterDailyPanel(bool fromUser);
  void DoPlay(bool fromUser);
};

}  // namespace devava
