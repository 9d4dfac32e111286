/*
 * Compares a draw list with the copy of the last one and finds the longest shared start that can
 * be drawn alone. `Follow` first counts equal vertices, then walks batches and their indices until
 * something differs, moving the end forward only outside layers. It then stores the new list, so
 * it has to see each frame once and in order.
 */
#include "engine/render/frame_history.h"

#include <algorithm>
#include <cstring>

namespace devava {
namespace {

uint64_t IdOf(const Batch::Source& source) { return source.picture ? source.picture->id : 0; }

// Compares bytes, so 0 and -0 count as different, which merely shortens the shared start.
bool SameVertex(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

/// How many vertices from the first on are the same in both.
size_t SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  // Whole chunks go fast, and the rest one by one: with a difference at vertex 70, the first loop
  // stops at 64 and the second at 70.
  constexpr size_t kChunk = 64;
  const size_t both = std::min(a.size(), b.size());
  size_t same = 0;
  while (same + kChunk <= both && std::memcmp(&a[same], &b[same], kChunk * sizeof(Vertex)) == 0) same += kChunk;
  while (same < both && SameVertex(a[same], b[same])) ++same;
  return same;
}

float TriangleArea(const DrawList& list, size_t first) {
  const Vec2 a = list.vertices[list.indices[first]].position;
  const Vec2 b = list.vertices[list.indices[first + 1]].position - a;
  const Vec2 c = list.vertices[list.indices[first + 2]].position - a;
  // Half the cross product of two sides; the absolute value makes the winding irrelevant.
  return 0.5f * std::abs(b.x * c.y - b.y * c.x);
}

}  // namespace

// Leaves out the index count, which `Follow` compares by itself: a batch that has only grown still
// shares its first triangles.
FrameHistory::Key FrameHistory::Key::Of(const Batch& batch) {
  return {batch.kind,       batch.shader,     IdOf(batch.main), batch.main.level,
          IdOf(batch.mask), batch.mask.level, batch.blend,      batch.clip};
}

FrameHistory::Same FrameHistory::Follow(const DrawList& list) {
  Same same;
  if (list.size == size && list.background == background) {
    const size_t sameVertices = SameVertices(list.vertices, vertices);
    float area = 0;
    int depth = 0;
    size_t first = 0;
    for (size_t b = 0; b < list.batches.size() && b < keys.size(); ++b) {
      const Batch& batch = list.batches[b];
      if (Key::Of(batch) != keys[b]) break;
      // The first index that differs, or that points at a vertex that differs.
      const uint32_t both = std::min(batch.indexCount, counts[b]);
      uint32_t sameIndices = 0;
      while (sameIndices < both && list.indices[first + sameIndices] == indices[first + sameIndices] &&
             list.indices[first + sameIndices] < sameVertices) {
        ++sameIndices;
      }
      // Seven equal indices make two whole triangles, so 6 count.
      const uint32_t whole = sameIndices - sameIndices % 3;
      for (uint32_t triangle = 0; triangle < whole; triangle += 3) area += TriangleArea(list, first + triangle);
      if (sameIndices == batch.indexCount && batch.indexCount == counts[b]) {
        depth += batch.kind == Batch::Kind::BeginLayer ? 1 : batch.kind == Batch::Kind::EndLayer ? -1 : 0;
        // Inside a layer the end stays before its BeginLayer, though the area goes on adding up.
        // The matching EndLayer then takes in the whole layer at once.
        if (depth == 0) same = {{b + 1, 0}, area};
        // One offset serves both lists, since all batches before this one have equal counts.
        first += batch.indexCount;
        continue;
      }
      // A layer is drawn onto what lies below it in one go.
      if (depth == 0 && batch.kind != Batch::Kind::EndLayer) same = {{b, whole}, area};
      break;
    }
  }

  // Only now, as the comparison above reads the old values. This runs even when nothing matched.
  size = list.size;
  background = list.background;
  keys.clear();
  counts.clear();
  for (const Batch& batch : list.batches) {
    keys.push_back(Key::Of(batch));
    counts.push_back(batch.indexCount);
  }
  vertices.assign(list.vertices.begin(), list.vertices.end());
  indices.assign(list.indices.begin(), list.indices.end());
  return same;
}

}  // namespace devava
