#pragma once

#include <string_view>

#include "catalogue/client/server_ids.h"
#include "catalogue/records/categorys.h"
#include "ui_kit/slider_scene.h"

namespace devava {

class CateoriesPanel;
class UICircularScrollView;

/// The pictures of one category, in a grid that slides in over the category list.
class CategoryGrid : public Component {
 public:
  virtual void SetControl(Handle<CateoriesPanel> tab);

  /// Opens the category at its top. The grid slides in only when the player asked.
  void ShowOneCateorie(const CategorysPtr& category, bool fromUser);
  /// Closes the grid, and frees its thumbnails once it is gone; with `clearNow`, at once.
  void Hide(bool fromUser, bool clearNow);
  /// From `ShowOneCateorie` until `Hide`.
  bool IsOpen() const { return isOpen; }
  /// Binds the cell to the picture with that number, from 1. A number outside the category, or an object that is no
  /// cell of this grid, is logged and left alone.
  void NormalCallBack(Handle<Object> cell, int number);

 protected:
  struct Kind {
    std::string_view scrollView;
    /// The label and the group of its requests.
    std::string_view requestScene;
    int ServerIds::*group;
  };

  explicit CategoryGrid(const Kind& kind) : kind(kind) {}

  /// What the grid lists when it is asked for that category.
  virtual CategorysPtr Listed(const CategorysPtr& category) const { return category; }
  /// Shows what stands in for missing pictures: when the grid has been filled, and when it has slid in.
  virtual void OnFilled() {}
  virtual void OnSlidIn() {}

  Handle<CateoriesPanel> mCateoriesPanelControl;
  /// It stays set after `Hide`.
  CategorysPtr NowCateory;

 private:
  void RequestPictures();
  void GetCateiorsItemInfo(const Categorys& category);
  void StartCreateItem();
  void CoverTheList();
  void ClearAlreadyHaveImage();
  /// The back button.
  void Recovery();

  Kind kind;
  SliderScene CateoriesImageSliderScene;
  Handle<UICircularScrollView> CateoriesImageScrollView;
  bool isOpen = false;
};

/// The grid for a category of the server's selection group.
class CateoriesPanel_SelectionCateory : public CategoryGrid {
 public:
  CateoriesPanel_SelectionCateory()
      : CategoryGrid({"CateoriesImage_Selection_ScrollView", "ShowSelectionCateorie", &ServerIds::SelectionGid}) {}

 protected:
  void OnSlidIn() override;
};

}  // namespace devava
