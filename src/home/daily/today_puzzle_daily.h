#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "model/game_configuration.h"

namespace devava {

class DailyPanel;

namespace ui {
class RawImage;
class Text;
}  // namespace ui

/// The card of today's daily puzzle, at the top of the daily tab. It looks for the puzzle by itself, on the app-wide
/// routine host, with pauses that double after each failed attempt: first the daily months, then the nearest month,
/// then its newest puzzle, which it shows at once, then the puzzle of today's date, and last its large picture.
class TodayPuzzle_Daily : public Component {
 public:
  /// Keeps the tab, which opens the dialogs, and starts looking.
  void SetData(Handle<DailyPanel> control);
  /// Starts looking again; so does a change of day.
  void ShowToday();
  void RefreshPhoto();
  /// Continues the puzzle, or starts it as a daily game; before one is found, does nothing.
  void PlayGame(bool fromUser);

  /// Null until one is found.
  PuzzleInfoPtr mNowDaily_Puzzleinfo;
  /// The last pause of the search.
  float timer = 0;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void FindObject();
  void GetTodayPuzzle();
  Routine GetNowDailyPuzzle();
  /// Pauses for 2 to the power of the failed attempts, and up to a second more.
  Routine Wait();
  void RefreshTimeCount();
  /// Asks for the pictures of every month of the daily group.
  static void RequestMonths(const std::string& scene);
  PuzzleInfoPtr AskForPuzzle();

  void ShowPuzzleInfo();
  void SetDayText();
  void GetPthotImage();
  void ShowItemImage();
  void ShowItemImage_1024();
  void RefreshInfo();

  Handle<DailyPanel> _mControl;
  Handle<ui::RawImage> _mPhotoImage;
  Texture _mNoShowSprite;
  Handle<Object> _mMaskPhotoImage;
  Handle<Object> _maskDateText_Group;
  std::vector<Handle<ui::Text>> dayTexts, monthTexts;
  Handle<Object> _mBuildingImage;
  Handle<Object> _mYesImage;
  Handle<ui::Text> _mNum;
  /// The date that the puzzle found stands for.
  DailyDate shownDate;
  float timer_image = 1;
  int getNetCount = 0;
  /// The large picture was shown once, so a picture that goes missing is loaded again.
  bool dogWatch = false;
  RoutineHandle GetDataRoutine;
};

}  // namespace devava
