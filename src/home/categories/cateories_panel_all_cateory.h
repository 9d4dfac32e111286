#pragma once

#include <vector>

#include "catalogue/records/categorys.h"
#include "screen_kit/lists/recycling_list.h"

namespace devava {

class CateoriesItem;
class CateoriesPanel;

/// The categories tab's list: one tile for each category of the server's category group.
class CateoriesPanel_AllCateory : public Component {
 public:
  void SetControl(Handle<CateoriesPanel> tab);

  /// Shows the list and the wheel button, builds the tiles from what is known, and asks the server for more.
  void ShowAllCateory();
  void Hide() { SetShown(false); }
  /// Makes the list's request the retry action of the tab's overlay; with `doAction`, a retry starts at once.
  void RegistNoNet(bool doAction);
  /// Updates the tiles' counts and dots.
  void RefreshNewPoint();

 private:
  void SetShown(bool isShow);
  void GetCateiorsInfo();
  /// With `getData`, the loading is over.
  void initCategryData(bool getData);
  void PlaceTiles(const CategorysList& categories);

  Handle<CateoriesPanel> mCateoriesPanelControl;
  Handle<Object> CateoriesScrollView;
  Handle<Object> tileTemplate;
  std::vector<Handle<CateoriesItem>> cateoriesItem_List;
  IdlePool<Object> mFactory;
};

}  // namespace devava
