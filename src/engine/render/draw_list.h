#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/shader.h"

namespace devava {

struct Vertex {
  /// In the target's pixels.
  Vec2 position;
  Vec2 uv;
  /// Premultiplied.
  Pixel tint;
  // What only materials read.
  Pixel color;
  Vec2 maskUv;
  float amount = 0;
};

/// One draw call.
struct Batch {
  enum class Kind {
    /// The tint alone.
    Flat,
    /// The picture times the tint.
    Textured,
    /// Whatever `shader` makes of it.
    Material,
    /// Draws nothing, and sends the batches that follow to a new, clear layer.
    BeginLayer,
    /// Draws the newest layer onto what lies below it, as far as the textured triangles are opaque.
    EndLayer,
  };

  struct Source {
    std::shared_ptr<Picture> picture;
    /// Reads a copy that has been halved this many times.
    int level = 0;

    bool operator==(const Source&) const = default;
  };

  Kind kind = Kind::Textured;
  const Shader* shader = nullptr;
  Source main;
  Source mask;
  bool blend = true;
  /// In whole pixels of the target.
  Rect clip;
  uint32_t indexCount = 0;

  bool operator==(const Batch&) const = default;
};

/// A place in a draw list: every batch before `batch`, and the first `indices` of that one.
struct ListPlace {
  size_t batch = 0;
  uint32_t indices = 0;

  auto operator<=>(const ListPlace&) const = default;
};

/// One frame, ready for the graphics card.
struct DrawList {
  /// Drops what has been painted so far.
  void Clear(const Color& color = kBlack) {
    background = color;
    vertices.clear();
    indices.clear();
    batches.clear();
  }

  bool operator==(const DrawList& other) const {
    const auto same = [](const auto& a, const auto& b) {
      return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return size == other.size && background == other.background && batches == other.batches &&
           same(vertices, other.vertices) && same(indices, other.indices);
  }

  /// After the last batch.
  ListPlace End() const { return {batches.size(), 0}; }

  /// Of the target, in pixels.
  Vec2 size;
  Color background = kBlack;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace devava
