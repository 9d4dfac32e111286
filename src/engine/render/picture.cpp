#include "engine/render/picture.h"

#include <atomic>

namespace devava {
namespace {

uint64_t NewId() {
  static std::atomic<uint64_t> last;
  return ++last;
}

}  // namespace

Picture::Picture(Bitmap bitmap)
    : id(NewId()),
      width(bitmap.Width()),
      height(bitmap.Height()),
      opaque(!bitmap.IsEmpty() && bitmap.IsOpaque()),
      pixels(std::move(bitmap)) {}

}  // namespace devava
