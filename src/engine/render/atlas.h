#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"
#include "engine/text/glyph.h"

namespace devava {

/// Shared pages that small pictures and glyphs move into when they are first drawn, so that they batch.
class Atlas {
 public:
  /// Nothing with a longer side fits.
  static constexpr int kLongestSide = 512;

  struct Entry {
    /// Null for a glyph without ink.
    std::shared_ptr<Picture> page;
    Rect uv;
    /// Of a glyph: its pixels, from the pen.
    Rect ink;
  };

  Atlas() { Clear(); }

  /// Forgets every entry; what is still in use comes back as it is drawn.
  void Clear();
  /// Clears once too much has gathered, or once copies of pictures that are gone fill a good part of a page.
  /// Called between frames.
  void Tidy();

  /// The picture, halved `level` times.
  const Entry& Of(const std::shared_ptr<Picture>& picture, int level);
  /// The glyph at that size in pixels, in steps of a quarter, and shifted right by quarters of a pixel.
  const Entry& Of(GlyphId glyph, int quarterPixels, int shift);
  const Entry& White() const { return white; }
  /// White that fades from left to right like a blurred edge.
  const Entry& ShadowRamp() const { return shadowRamp; }

 private:
  struct Shelf {
    size_t page = 0;
    int y = 0;
    int height = 0;
    int used = 0;
  };

  Entry Add(const Bitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  std::vector<std::shared_ptr<Picture>> pages;
  std::vector<Shelf> shelves;
  /// What a picture's copy takes up, for as long as the picture lives.
  struct Copy {
    std::weak_ptr<const Picture> picture;
    int pixels = 0;
  };

  std::unordered_map<uint64_t, Entry> pictures;
  std::vector<Copy> copies;
  std::unordered_map<uint64_t, Entry> glyphs;
  Entry white;
  Entry shadowRamp;
};

}  // namespace devava
