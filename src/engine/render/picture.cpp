/*
 * Gives each picture its identity and hands out its pixels with straight alpha, from memory or
 * read back from the graphics card. Two helpers convert between straight and premultiplied alpha,
 * one pixel at a time.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <atomic>

namespace devava {
namespace {

uint64_t NewId() {
  static std::atomic<uint64_t> last;
  return ++last;
}

}  // namespace

// The bitmap is moved from last, after its size and opacity have been read; the order of the
// members in the class ensures it.
Picture::Picture(Bitmap bitmap)
    : id(NewId()),
      width(bitmap.Width()),
      height(bitmap.Height()),
      opaque(!bitmap.IsEmpty() && bitmap.IsOpaque()),
      pixels(std::move(bitmap)) {}

Picture::Picture(int side) : id(NewId()), width(side), height(side), opaque(false) {}

Bitmap Picture::Pixels() const {
  // Without a resident picture there is nothing to read back, so the result may be empty.
  if (!pixels.IsEmpty() || !resident) return pixels;
  return opaque ? resident->ReadBack() : Unpremultiplied(resident->ReadBack());
}

Bitmap Premultiplied(Bitmap bitmap) {
  for (Pixel *pixel = bitmap.Data(), *end = bitmap.Row(bitmap.Height()); pixel != end; ++pixel) {
    const auto scaled = [alpha = pixel->a](int channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    *pixel = {scaled(pixel->r), scaled(pixel->g), scaled(pixel->b), pixel->a};
  }
  return bitmap;
}

Bitmap Unpremultiplied(Bitmap bitmap) {
  for (Pixel *pixel = bitmap.Data(), *end = bitmap.Row(bitmap.Height()); pixel != end; ++pixel) {
    // At alpha 0 the colour is lost and the division impossible; at 255 nothing changes.
    if (pixel->a == 0 || pixel->a == 255) continue;
    const auto scaled = [alpha = pixel->a](int channel) {
      // Rounding loses a little: 200 at alpha 128 is stored as 100 and comes back as 199.
      return static_cast<uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
    };
    *pixel = {scaled(pixel->r), scaled(pixel->g), scaled(pixel->b), pixel->a};
  }
  return bitmap;
}

}  // namespace devava
