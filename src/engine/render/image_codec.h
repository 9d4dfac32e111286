#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

/// Picture files. These functions may be called from any thread.
namespace devava {

/// The bytes are no picture, are cut short, or declare a side over `Bitmap::kLongestSide`.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AnimatedImage {
  struct Frame {
    Bitmap bitmap;
    float seconds = 0;
  };

  std::vector<Frame> frames;
  /// 0 plays for ever.
  int loopCount = 0;
};

/// PNG, JPEG, WebP, or the first frame of a GIF. Throws `ImageError`.
Bitmap DecodeImage(std::string_view bytes);
/// Throws `ImageError`.
AnimatedImage DecodeGif(std::string_view bytes);

/// Both throw `ImageError` for an empty bitmap.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace devava
