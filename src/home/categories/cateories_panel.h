#pragma once

#include "catalogue/records/categorys.h"
#include "home/home_tab.h"

namespace devava {

class CategoryGrid;
class CateoriesPanel_AllCateory;
class CateoriesPanel_OneCateory;
class NoNetPanel;

/// The categories tab. Under one title bar it shows the list of categories, or the grid of one category's pictures.
class CateoriesPanel : public HomeTab {
 public:
  void FindObject() override;
  void OnWake() override;
  void Send_PV_Event() override;
  /// `WhichCateor_Two` names a category to open, by its id or else its name; without one the list shows.
  void OpenTab(const ShowRightHomeData& request) override;
  void CloseTab() override { object->SetActive(false); }
  void FillReturnPoint(FromJumpSceneData& point) override;
  void RefreshNewPoint() override;

  /// Opens the category in the grid of its group, if it has one. Views slide only when the player asked.
  void ShowOneCateorie(const CategorysPtr& category, bool fromUser);
  /// Leaves the grid for the list, or for the feed if a banner card opened the category.
  void Recovery(bool fromUser);

  // What the views need of the tab

  /// Takes the category as the one on show: its name is the title, and a game returns to it. Null is the list.
  void ResetCateory(CategorysPtr category);
  void SetBackButton_Show(bool isShow);
  void SetBackButton_Click(Action action);
  void HideAllCategory();
  Handle<NoNetPanel> GetNoNet() const { return CateoriesPanel_NoNet; }
  /// Lets the overlay show itself if that category's pictures are missing; for null, if all categories are.
  void NoNetShow(const CategorysPtr& category = nullptr);

 private:
  Handle<NoNetPanel> CateoriesPanel_NoNet;
  Handle<ui::Text> TitleText;
  Vec2 titleHome;
  /// How far the title stands in from its home, in the reading direction, to clear the back button.
  float titleIndent = 0;
  bool woken = false;
  Handle<ui::Button> BackButton;
  CategorysPtr NowCateory;
  Handle<CateoriesPanel_AllCateory> mCateoriesPanel_AllCateory;
  Handle<CateoriesPanel_OneCateory> mCateoriesPanel_OneCateory;
  Handle<CategoryGrid> mCateoriesPanel_SelectionCateory;
};

}  // namespace devava
