#include "board/cutting/edge_texture_data.h"

#include <set>

#include "board/cutting/piece_mask.h"

namespace devava {
namespace {

/// Boards up to this side have few types and large pieces, and get the finer masks.
constexpr int kLargePiecesSide = 4;
constexpr int kFineMaskPixels = 512;
constexpr int kMaskPixels = 256;

/// In cells. Small pieces get a relatively wider one, or it would fall between the pixels of the screen.
float BevelWidth(int side) { return 0.011f + 0.0017f * side; }

}  // namespace

void EdgeTextureData::Compose(const BoardGrid<Fragments>& types) {
  const std::set<Fragments> used(types.begin(), types.end());
  const int pixels = types.Side() <= kLargePiecesSide ? kFineMaskPixels : kMaskPixels;
  const int columns = static_cast<int>(std::ceil(std::sqrt(used.size())));
  const PieceMaskPainter painter(pixels, BevelWidth(types.Side()));

  Bitmap atlas(columns * pixels, columns * pixels);
  masks.clear();
  for (const Fragments type : used) {
    const int index = std::ssize(masks);
    const glm::ivec2 tile(index % columns, index / columns);
    painter.Paint(type, atlas, tile * pixels);
    masks[type].uv = {Vec2(tile) / float(columns), Vec2(tile + 1) / float(columns)};
  }

  const Texture texture(std::move(atlas), "PieceMasks");
  texture.OnlyDraw();
  for (auto& [type, mask] : masks) mask = {texture, mask.uv, Vec2(pixels, pixels), texture.Name()};
}

Sprite EdgeTextureData::GetTextureData(Fragments type) const {
  const auto found = masks.find(type);
  return found == masks.end() ? Sprite() : found->second;
}

}  // namespace devava
