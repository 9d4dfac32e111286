#pragma once

#include "catalogue/records/puzzle_info.h"
#include "engine/ui/raw_image.h"

namespace devava {

/// Covers the screen with a picture's thumbnail while the picture itself is on its way. A mystery picture that the
/// player has never finished stays hidden under its cover.
class LoadingBig : public Component {
 public:
  /// Shows the overlay. Without a texture the images stay as they are; without a record there is no cover.
  void SetShowBigData(const PuzzleInfoPtr& picture, const Texture& thumbnail);
  void ShowLoading(bool show) { object->SetActive(show); }
};

}  // namespace devava
