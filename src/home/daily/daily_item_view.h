#pragma once

#include "catalogue/records/categorys.h"
#include "screen_kit/picture_cell.h"

namespace devava {

namespace ui {
class Text;
}  // namespace ui

/// A day of the daily tab's month list. Every listed day is playable: the cell ignores prices and mysteries. A day
/// never played is covered, and its date, or "today", stands on the cover; a played one shows its picture, with its
/// date and progress.
class DailyItem_View : public PictureCell {
 public:
  DailyItem_View();

  /// `showIndex` counts from 1 in the month's section. An empty id or no month is logged, and leaves the cell as it
  /// was.
  void SetData(int showIndex, CategorysPtr month, const std::string& id, Handle<HomePanelParent> owner);

  CategorysPtr mCateory;

 protected:
  void OnBound(Progress progress) override;
  void ReportTap(bool fromUser) override;

 private:
  void FindParts();
  void ShowDate();

  Handle<Object> mMaskImagePinTu;
  Handle<Object> mMaskDateText_Group;
  Handle<Object> mMaskToDayText_Group;
  Handle<Object> mNormalText_Group;
  /// The day's texts and the month's, on the cover and on the picture.
  std::vector<Handle<ui::Text>> dayTexts, monthTexts;
};

}  // namespace devava
