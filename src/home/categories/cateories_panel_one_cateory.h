#pragma once

#include "home/categories/category_grid.h"

namespace devava {

/// The grid for a category of the server's category group. Of the rewards it lists only those won; while there are
/// none, a notice takes their place and offers the wheel.
class CateoriesPanel_OneCateory : public CategoryGrid {
 public:
  CateoriesPanel_OneCateory()
      : CategoryGrid({"CateoriesImage_One_ScrollView", "ShowOneCateorie", &ServerIds::CateoirGid}) {}

  void SetControl(Handle<CateoriesPanel> tab) override;
  /// Lists the rewards again, if they are on show and one of them is new.
  void ReShowOneCateorie();

 protected:
  CategorysPtr Listed(const CategorysPtr& category) const override;
  void OnFilled() override { ShowNeedUnLock(); }
  void OnSlidIn() override { ShowNeedUnLock(); }

 private:
  /// Offline, the tab's overlay stands in for the notice.
  void ShowNeedUnLock();

  Handle<Object> mShowNeedUnLock;
};

}  // namespace devava
