#include "engine/render/image_codec.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/image_outline.h"

namespace devava {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int64_t kMostAnimationPixels = int64_t{Bitmap::kLongestSide} * Bitmap::kLongestSide;

/// What the codec may allocate for one picture, in all: twice an animation of the most pixels. A damaged file can make
/// it read frames that the outline never saw, each as large as a side of 65535 allows.
constexpr size_t kMostDecodingBytes = 2 * sizeof(Pixel) * kMostAnimationPixels;

/// Counts the library's allocations on this thread while a picture is decoded, and refuses them past the budget.
class DecodingBudget {
 public:
  DecodingBudget() : previous(left) { left = kMostDecodingBytes; }
  ~DecodingBudget() { left = previous; }
  DecodingBudget(const DecodingBudget&) = delete;
  DecodingBudget& operator=(const DecodingBudget&) = delete;

  /// Takes it from the budget of a decoding under way.
  static bool Take(size_t bytes) {
    if (left == kNoBudget) return true;
    if (bytes > left) return false;
    left -= bytes;
    return true;
  }

 private:
  static constexpr size_t kNoBudget = SIZE_MAX;
  static inline thread_local size_t left = kNoBudget;
  size_t previous;
};

SDL_malloc_func originalMalloc = nullptr;
SDL_calloc_func originalCalloc = nullptr;
SDL_realloc_func originalRealloc = nullptr;
SDL_free_func originalFree = nullptr;

void* BudgetedMalloc(size_t size) { return DecodingBudget::Take(size) ? originalMalloc(size) : nullptr; }
void* BudgetedCalloc(size_t count, size_t size) {
  const bool fits = size == 0 || count <= SIZE_MAX / size;
  return fits && DecodingBudget::Take(count * size) ? originalCalloc(count, size) : nullptr;
}
void* BudgetedRealloc(void* memory, size_t size) {
  return DecodingBudget::Take(size) ? originalRealloc(memory, size) : nullptr;
}
void BudgetedFree(void* memory) { originalFree(memory); }

/// Puts the budget in front of the library's allocator, before the library has allocated anything.
bool InstallBudget() {
  SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
  return SDL_SetMemoryFunctions(BudgetedMalloc, BudgetedCalloc, BudgetedRealloc, BudgetedFree) == 0;
}

[[maybe_unused]] const bool budgetInstalled = InstallBudget();

[[noreturn]] void ThrowCodecError() { throw ImageError(std::string("bad picture: ") + SDL_GetError()); }

Surface Checked(SDL_Surface* surface) {
  if (!surface) ThrowCodecError();
  return {surface, SDL_FreeSurface};
}

/// The library would start each codec on first use, but not safely from several threads.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

SDL_RWops* StreamOver(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Surfaces run from the top down.
uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

/// The codec may read a damaged file otherwise than its outline did, and decode it larger than any picture can be.
void CheckSize(const SDL_Surface& surface) {
  if (std::min(surface.w, surface.h) < 1 || std::max(surface.w, surface.h) > Bitmap::kLongestSide) {
    throw ImageError(fmt::format("a picture cannot be {}x{}", surface.w, surface.h));
  }
}

Bitmap ToBitmap(SDL_Surface& surface) {
  CheckSize(surface);
  const bool rgb = surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
  if (!rgb && surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    return ToBitmap(*Checked(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)));
  }
  const int width = surface.w;
  Bitmap bitmap(width, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const uint8_t* source = RowFromBottom(surface, y);
    Pixel* target = bitmap.Row(y);
    if (rgb) {
      for (int x = 0; x < width; ++x, source += 3) target[x] = {source[0], source[1], source[2], 255};
    } else {
      std::copy_n(reinterpret_cast<const Pixel*>(source), width, target);
    }
  }
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap, bool withAlpha) {
  if (bitmap.IsEmpty()) throw ImageError("an empty picture cannot be encoded");
  const int width = bitmap.Width();
  Surface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, width, bitmap.Height(), 0,
                                                           withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Pixel* source = bitmap.Row(y);
    uint8_t* target = RowFromBottom(*surface, y);
    if (withAlpha) {
      std::copy_n(source, width, reinterpret_cast<Pixel*>(target));
    } else {
      for (int x = 0; x < width; ++x) std::memcpy(target + 3 * x, source + x, 3);
    }
  }
  return surface;
}

/// The bytes that `save` writes to a stream.
template <class Save>
std::string Written(Save save) {
  StartCodecs();
  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (save(&stream) != 0) ThrowCodecError();
  return bytes;
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  const ImageOutline outline = ReadImageOutline(bytes);
  StartCodecs();
  const DecodingBudget budget;
  return ToBitmap(*Checked(IMG_LoadTyped_RW(StreamOver(bytes), SDL_TRUE, outline.format)));
}

AnimatedImage DecodeGif(std::string_view bytes) {
  const ImageOutline outline = ReadImageOutline(bytes);
  if (outline.format != std::string_view("GIF")) throw ImageError("the picture is no GIF");
  if (outline.width * outline.height * outline.frames > kMostAnimationPixels) {
    throw ImageError("the animation is too large");
  }
  const DecodingBudget budget;
  const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> decoded(
      IMG_LoadAnimationTyped_RW(StreamOver(bytes), SDL_TRUE, outline.format), IMG_FreeAnimation);
  if (!decoded) ThrowCodecError();
  int64_t pixels = 0;
  for (int i = 0; i < decoded->count; ++i) {
    CheckSize(*decoded->frames[i]);
    pixels += int64_t{decoded->frames[i]->w} * decoded->frames[i]->h;
  }
  if (pixels > kMostAnimationPixels) throw ImageError("the animation is too large");
  AnimatedImage animation{.loopCount = outline.loopCount};
  for (int i = 0; i < decoded->count; ++i) {
    animation.frames.push_back({ToBitmap(*decoded->frames[i]), decoded->delays[i] / 1000.0f});
  }
  return animation;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  const Surface surface = ToSurface(bitmap, false);
  return Written([&](SDL_RWops* stream) { return IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, quality); });
}

std::string EncodePng(const Bitmap& bitmap) {
  const Surface surface = ToSurface(bitmap, true);
  return Written([&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE); });
}

}  // namespace devava
