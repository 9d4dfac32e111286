#pragma once

#include <string_view>

#include "catalogue/records/categorys.h"
#include "engine/scene/component.h"

namespace devava {

class CateoriesPanel;

/// A tile of the category list: the cover, the name, and either a dot for what is new or how much is finished.
/// The template "Prefabs/HomeScene/CateoriesItem2" decides which of the two kinds the list shows.
class CateoriesItem : public Component {
 public:
  /// It also starts the load of a missing cover anew.
  void SetData(Handle<CateoriesPanel> tab, const CategorysPtr& category);
  void ShowInfo();

 protected:
  /// Where the kinds keep their parts.
  struct Paths {
    std::string_view notePoint;
    /// The parent of both texts.
    std::string_view texts;
  };

  explicit CateoriesItem(const Paths& paths) : paths(paths) {}

  /// Fits the tile to its list, whose left and right offsets these are.
  virtual void Adaptive(float /*left*/, float /*right*/) {}

 private:
  /// The category as the player sees it: of the rewards, only those won.
  CategorysPtr GetCategory() const;
  void setpic();
  void InCateor();

  Paths paths;
  Handle<CateoriesPanel> cateoriesPanel;
  CategorysPtr categorys;
};

/// A tile across the whole list.
class CateoriesItem_Long : public CateoriesItem {
 public:
  CateoriesItem_Long() : CateoriesItem({.notePoint = "Button/NotePoint", .texts = ""}) {}

 protected:
  void Adaptive(float left, float right) override;
};

/// A tile in a grid, which gives it its size.
class CateoriesItem_Square : public CateoriesItem {
 public:
  CateoriesItem_Square() : CateoriesItem({.notePoint = "NotePoint", .texts = "ImageParent/MaskImage/Image"}) {}
};

}  // namespace devava
