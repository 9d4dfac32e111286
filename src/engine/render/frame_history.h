#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace devava {

/// The last frame's draw list, without its pictures, to tell how much of the next one begins the same way. That part
/// draws the same pixels as before, since a picture never changes under its id: it can be drawn once and kept.
class FrameHistory {
 public:
  struct Same {
    /// Where the part that the last frame began with too ends. It ends only where what comes before can be drawn on
    /// its own: between triangles, and outside layers.
    ListPlace end;
    /// The area of its triangles in pixels, overlaps counted again: about what drawing it costs.
    float area = 0;
  };

  /// How `list` begins as the last one did. From now on `list` is the last one.
  Same Follow(const DrawList& list);

 private:
  /// A batch as far as it decides the pixels of its triangles.
  struct Key {
    Batch::Kind kind = Batch::Kind::Textured;
    const Shader* shader = nullptr;
    uint64_t main = 0;
    int mainLevel = 0;
    uint64_t mask = 0;
    int maskLevel = 0;
    bool blend = true;
    Rect clip;

    static Key Of(const Batch& batch);
    bool operator==(const Key&) const = default;
  };

  Vec2 size;
  Color background = kBlack;
  std::vector<Key> keys;
  std::vector<uint32_t> counts;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace devava
