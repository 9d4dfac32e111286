#pragma once

#include "engine/ui/raw_image.h"

namespace devava {

/// Shows a picture in an image that its layout keeps clear until it has something to show. Without a picture the
/// image stays as it is.
inline void ShowIn(Handle<ui::RawImage> image, const Texture& picture) {
  if (!picture) return;
  image->texture = picture;
  image->color = kWhite;
}

}  // namespace devava
