#pragma once

#include "screen_kit/picture_cell.h"

namespace devava {

/// A cell of a category's grid.
class CateoriesItem_View : public PictureCell {
 public:
  CateoriesItem_View()
      : PictureCell({.source = "list", .logName = "CateoriesItem_View", .loadScene = "CateoriesItem GetPthotImage"}) {}

  /// That of the category on show, for the reports.
  int categoryRank = 0;

 protected:
  void ReportTap(bool fromUser) override;
  void ReportLockedTap() override;
};

}  // namespace devava
