/*
 * Packs bitmaps into shared 2048-pixel pages, side by side on shelves. The first `Of` for a key
 * makes an entry: `Add` pads and premultiplies the bitmap, `ShelfFor` finds it room, and the
 * result joins the page's patches. Later calls return the cached entry by reference. `Clear` ends
 * those references, so nothing may hold one across `Tidy`.
 */
#include "engine/render/atlas.h"

#include <utility>

#include "engine/text/fonts.h"

namespace devava {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 3;
/// An entry's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
constexpr int kShelfStep = 8;
/// Once copies of pictures that are gone take up this share of a page, they are worth the work of starting afresh.
constexpr float kMostStale = 0.5f;

// Needs a bitmap that is not empty, since it reads the first and last pixel of a row; `Add`
// returns before this for an empty one.
Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.Width() + 2 * kPadding, bitmap.Height() + 2 * kPadding);
  for (int y = 0; y < padded.Height(); ++y) {
    const Pixel* source = bitmap.Row(std::clamp(y - kPadding, 0, bitmap.Height() - 1));
    Pixel* target = std::fill_n(padded.Row(y), kPadding, source[0]);
    std::fill_n(std::copy_n(source, bitmap.Width(), target), kPadding, source[bitmap.Width() - 1]);
  }
  return padded;
}

Bitmap BlurredEdge() {
  constexpr int kLength = 64;
  constexpr float kSteepness = 1.5f;
  Bitmap ramp(kLength, 1);
  for (int x = 0; x < kLength; ++x) {
    const float side = 2.0f * x / (kLength - 1) - 1;
    // Dividing by erf(kSteepness) makes the ends exact: alpha is 1 at x = 0 and 0 at x = 63.
    ramp.Set(x, 0, Pixel::From(kWhite.WithAlpha(0.5f - 0.5f * std::erf(side * kSteepness) / std::erf(kSteepness))));
  }
  return ramp;
}

}  // namespace

void Atlas::Clear() {
  pages.clear();
  shelves.clear();
  pictures.clear();
  copies.clear();
  glyphs.clear();
  // Comes first, because `Add` hands out `white` for an empty bitmap.
  white = Add(Bitmap(1, 1, Pixel::From(kWhite)));
  // Shrunk to one point, so that every corner of a shape reads the middle of the white pixel.
  white.uv = {white.uv.Centre(), white.uv.Centre()};
  shadowRamp = Add(BlurredEdge());
}

void Atlas::Tidy() {
  if (pages.size() > kMostPages) return Clear();
  // A picture that is loaded anew has a new id, and gets a new copy. Scene after scene, the old ones would fill
  // page after page.
  int stale = 0;
  for (const Copy& copy : copies) stale += copy.picture.expired() ? copy.pixels : 0;
  if (stale >= kMostStale * kPageSide * kPageSide) Clear();
}

const Atlas::Entry& Atlas::Of(const std::shared_ptr<Picture>& picture, int level) {
  // The level has the low four bits, so it must stay below 16: picture 5 at level 2 has key 82.
  const auto [found, isNew] = pictures.try_emplace(picture->id << 4 | level);
  if (isNew) {
    const int width = std::max(picture->width >> level, 1);
    const int height = std::max(picture->height >> level, 1);
    found->second = Add(picture->Pixels().Resized(width, height));
    copies.push_back({picture, (width + 2 * kPadding) * (height + 2 * kPadding)});
  }
  return found->second;
}

const Atlas::Entry& Atlas::Of(GlyphId glyph, int quarterPixels, int shift) {
  // From the lowest bit: 2 bits of shift, 22 of size, 8 of font, then the index. A shift above 3
  // would run into the size.
  const uint64_t key = uint64_t{glyph.index} << 32 | glyph.font << 24 | quarterPixels << 2 | shift;
  const auto [found, isNew] = glyphs.try_emplace(key);
  if (isNew) {
    const Fonts::Ink ink = Fonts::Instance().Rasterise(glyph, quarterPixels / 4.0f, shift / 4.0f);
    // Without ink the page stays null, but the entry is kept, so the glyph is not rasterised
    // again.
    if (!ink.pixels.IsEmpty()) found->second = Add(ink.pixels);
    found->second.ink = {ink.corner, ink.corner + Vec2(ink.pixels.Width(), ink.pixels.Height())};
  }
  return found->second;
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return white;
  Bitmap padded = Premultiplied(Padded(bitmap));
  Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
  const int x = std::exchange(shelf.used, shelf.used + padded.Width());
  pages[shelf.page]->patches.push_back({x, shelf.y, std::move(padded)});
  const Vec2 corner(x + kPadding, shelf.y + kPadding);
  const float side = kPageSide;
  return {pages[shelf.page], {corner / side, (corner + Vec2(bitmap.Width(), bitmap.Height())) / side}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves) {
    // A height of 20 takes shelves from 20 to 38 high, so low pictures do not waste tall shelves.
    // A new shelf for it is 24 high.
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
    if (snug && shelf.used + width <= kPageSide) return shelf;
  }
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  // Without shelves, y starts at the page's end, which forces the first page.
  int y = shelves.empty() ? kPageSide : shelves.back().y + shelves.back().height;
  if (y + height > kPageSide) {
    pages.push_back(std::make_shared<Picture>(kPageSide));
    y = 0;
  }
  shelves.push_back({pages.size() - 1, y, height});
  return shelves.back();
}

}  // namespace devava
