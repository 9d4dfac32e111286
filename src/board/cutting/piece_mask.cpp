#include "board/cutting/piece_mask.h"

#include "board/cutting/edge_texture_data.h"
#include "board/cutting/tab_outline.h"
#include "board/pieces/fragments.h"

namespace devava {
namespace {

constexpr float kMargin = EdgeTextureData::kMargin;
constexpr float kSpan = 1 + 2 * kMargin;

/// The bevel is lit from the top left. Its rim is darker all round, which draws the seam.
constexpr Vec2 kTowardsLight{-0.6f, 0.8f};
constexpr float kHighlight = 0.46f;
constexpr float kShade = 0.26f;
constexpr float kRimShade = 0.12f;

/// Where a point lies against the edge of a piece.
struct EdgeDistance {
  /// Negative outside the piece.
  float depth = 0;
  Vec2 outwards;
};

/// Against a side with a tab. The piece lies below the outline; strokes of no length are passed over, and an outline
/// without a stroke is a straight side.
EdgeDistance FromTab(const std::vector<Vec2>& outline, Vec2 point) {
  EdgeDistance nearest{-point.y, {0, 1}};
  float least = std::numeric_limits<float>::max();
  for (size_t i = 1; i < outline.size(); ++i) {
    const Vec2 stroke = outline[i] - outline[i - 1];
    if (glm::dot(stroke, stroke) <= 0) continue;
    const Vec2 fromStart = point - outline[i - 1];
    const Vec2 away = fromStart - stroke * std::clamp(glm::dot(fromStart, stroke) / glm::dot(stroke, stroke), 0.f, 1.f);
    const float squared = glm::dot(away, away);
    if (squared >= least) continue;
    least = squared;
    nearest.outwards = {-stroke.y, stroke.x};
    nearest.depth = -glm::dot(away, nearest.outwards);
  }
  if (least == std::numeric_limits<float>::max()) return nearest;
  return {std::copysign(std::sqrt(least), nearest.depth), glm::normalize(nearest.outwards)};
}

/// Against a top side that runs from (0, 0) to (1, 0).
EdgeDistance FromSide(FragmentAOTU kind, const std::vector<Vec2>& outline, Vec2 point) {
  constexpr float kTabReach = 0.25f;
  if (kind == FragmentAOTU::Edge || std::abs(point.x - 0.5f) > kTabReach) return {-point.y, {0, 1}};
  if (kind == FragmentAOTU::TUChuLai) return FromTab(outline, point);
  const EdgeDistance facing = FromTab(outline, {point.x, -point.y});
  return {-facing.depth, {-facing.outwards.x, facing.outwards.y}};
}

Pixel Shaded(EdgeDistance edge, float cellsPerPixel, float bevelWidth) {
  const float cover = std::clamp(0.5f + edge.depth / cellsPerPixel, 0.0f, 1.0f);
  const float slope = bevelWidth > 0 ? std::clamp(1 - edge.depth / bevelWidth, 0.0f, 1.0f) : 0.0f;
  const float facing = glm::dot(edge.outwards, kTowardsLight);
  const float light = slope * (facing * (facing > 0 ? kHighlight : kShade) - kRimShade * slope * slope);
  const auto grey = static_cast<uint8_t>(128 + std::lround(255 * light));
  return {grey, grey, grey, static_cast<uint8_t>(std::lround(255 * cover))};
}

/// A piece whose four sides are of one kind: its top triangle, turned four times about the centre.
Bitmap UniformMask(FragmentAOTU kind, int pixels, float bevelWidth) {
  const std::vector<Vec2> outline = TabOutline();
  const float cellsPerPixel = kSpan / pixels;
  Bitmap mask(pixels, pixels);
  for (int y = pixels / 2; y < pixels; ++y) {
    for (int x = pixels - 1 - y; x <= y; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * cellsPerPixel - Vec2(kMargin, kMargin + 1);
      EdgeDistance edge = FromSide(kind, outline, point);
      glm::ivec2 at(x, y);
      for (int turn = 0; turn < 4; ++turn) {
        mask.Row(at.y)[at.x] = Shaded(edge, cellsPerPixel, bevelWidth);
        at = {pixels - 1 - at.y, at.x};
        edge.outwards = {-edge.outwards.y, edge.outwards.x};
      }
    }
  }
  return mask;
}

}  // namespace

PieceMaskPainter::PieceMaskPainter(int pixels, float bevelWidth) : pixels(pixels) {
  for (const FragmentAOTU kind : {FragmentAOTU::Edge, FragmentAOTU::AOJinQu, FragmentAOTU::TUChuLai}) {
    uniform[static_cast<int>(kind)] = UniformMask(kind, pixels, bevelWidth);
  }
}

void PieceMaskPainter::Paint(Fragments type, Bitmap& target, glm::ivec2 corner) const {
  const auto maskOf = [&](FragmentDirection side) -> const Bitmap& {
    return uniform.at(static_cast<size_t>(FragmentsExtension::IsAOTO(type, side)));
  };
  const Bitmap& top = maskOf(FragmentDirection::TOP);
  const Bitmap& right = maskOf(FragmentDirection::RIGHT);
  const Bitmap& bottom = maskOf(FragmentDirection::DOWN);
  const Bitmap& left = maskOf(FragmentDirection::LEFT);

  for (int y = 0; y < pixels; ++y) {
    const auto copy = [&](const Bitmap& from, int begin, int end) {
      std::copy(from.Row(y) + begin, from.Row(y) + end, target.Row(corner.y + y) + corner.x + begin);
    };
    const int flank = std::min(y, pixels - 1 - y);
    copy(left, 0, flank);
    copy(y < pixels / 2 ? bottom : top, flank, pixels - flank);
    copy(right, pixels - flank, pixels);
  }
}

}  // namespace devava
