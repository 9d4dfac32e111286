#pragma once

#include <string>

#include "screen_kit/picture_cell.h"

namespace devava {

class ShuFestivalPage;

/// A puzzle of a stage of a vertical festival page. Besides what every picture cell shows, it bears a lock while its
/// stage is locked; a tap on it is then reported and does nothing more. A cell far above the screen lets its thumbnail
/// go. Its layout adds "EveryItem/ShowImage/Lock_BGImage".
class ShuPuzzleCell : public PictureCell {
 public:
  /// `showIndex` counts from 0 in the stage.
  void SetData(int showIndex, const std::string& sid, Handle<ShuFestivalPage> owner, Handle<HomePanelParent> host);
  void PlayGame(bool fromUser) override;

 protected:
  explicit ShuPuzzleCell(const Kind& kind) : PictureCell(kind), logName(kind.logName) {}
  void OnBound(Progress progress) override;
  void OnUpdate() override;

 private:
  std::string_view logName;
  Handle<ShuFestivalPage> mActivity;
  Handle<Object> mLockImage;
};

class WanShengJie_2021_Activity_Item_View : public ShuPuzzleCell {
 public:
  WanShengJie_2021_Activity_Item_View();
};

class ShengDanJie_Shu_2021_Activity_Item_View : public ShuPuzzleCell {
 public:
  ShengDanJie_Shu_2021_Activity_Item_View();
};

}  // namespace devava
