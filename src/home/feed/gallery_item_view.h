#pragma once

#include "screen_kit/picture_cell.h"

namespace devava {

/// A cell of the home feed. It also marks an unplayed picture that was pushed to the top today.
class GalleryItem_View : public PictureCell {
 public:
  GalleryItem_View();

 protected:
  void OnBound(Progress progress) override;
  void ReportTap(bool fromUser) override;
  void ReportLockedTap() override;
};

}  // namespace devava
