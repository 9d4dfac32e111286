#pragma once

#include "catalogue/records/categorys.h"
#include "engine/scene/component.h"

namespace devava {

class DailyPanel;

namespace ui {
class Text;
}  // namespace ui

/// The header of a month in the daily tab's list. While its month has no pictures and it is on the screen, it asks the
/// server for them: at once, then after 2, 4, 8 ... s, from 2 s again each time it is enabled.
class ZheDie_FuCaiDan : public Component {
 public:
  /// Shows the month's name. `index` is the month's place in the tab's list.
  void SetTagName(CategorysPtr month, Handle<DailyPanel> panel, int index);

  CategorysPtr mCategorys;

 protected:
  void OnWake() override { FindParts(); }
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FindParts();
  bool IsOnScreen() const;
  void GetData();

  Handle<ui::Text> mTagName;
  Handle<DailyPanel> mDailyPanel;
  /// The list's view, whose rectangle is the screen of the list.
  Handle<Object> mScrollview;
  float timer = 0;
  int getNetCount = 0;
  bool isfirst = true;
};

}  // namespace devava
