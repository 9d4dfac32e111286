#pragma once

#include <cstdint>
#include <string_view>

namespace devava {

/// What a picture file declares, read without decoding it.
struct ImageOutline {
  /// The format's name as the decoder knows it: "PNG", "JPG", "WEBP" or "GIF".
  const char* format = "";
  int64_t width = 0;
  int64_t height = 0;
  int frames = 1;
  int loopCount = 1;
};

/// Walks the file to its end mark, because the decoders make up what is missing and allocate whatever is declared.
/// Throws `ImageError` for an unknown format, a file that is cut short, and a size that is empty or too large.
ImageOutline ReadImageOutline(std::string_view bytes);

}  // namespace devava
