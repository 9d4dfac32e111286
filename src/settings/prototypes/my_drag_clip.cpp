/*
 * Cuts one piece's sprite out of a picture through an enlarged mask, and tells the inherited drag
 * how long a glide takes, what a tap does and which cell takes the drop.
 */
#include "settings/prototypes/my_drag_clip.h"

#include "engine/anim/tween.h"
#include "engine/input/box_collider.h"
#include "engine/ui/image.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kLeastCover = 0.01f;

}  // namespace

void MyDrag_Clip::SetSprite(Vec2 maskScale, const Bitmap& picture, const Bitmap& mask, glm::ivec2 offset) {
  const glm::ivec2 size = Vec2(mask.Width(), mask.Height()) * maskScale;
  Bitmap piece(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Maps back to the mask by truncating: at scale 2, x 5 reads mask column 2.
      const glm::ivec2 inMask = Vec2(x, y) / maskScale;
      Pixel pixel = picture.Get(offset.x + x, offset.y + y);
      // Cover is all or nothing, so the edge gets no half-transparent pixels.
      pixel.a = mask.Get(inMask.x, inMask.y).ToColor().a > kLeastCover ? 255 : 0;
      piece.Set(x, y, pixel);
    }
  }
  Child<ui::Image>(".")->sprite = Sprite::Of(Texture(std::move(piece)));
}

float MyDrag_Clip::GlideSeconds() const { return kSeconds; }

void MyDrag_Clip::OnTap() { tween::RotateBy(object->Parent(), 90, kSeconds); }

Handle<Object> MyDrag_Clip::DropCell(const PointerEvent& event, Vec2& at) const {
  const auto cells = CollidersAt(event.position, layers::kBoardCell);
  // The second search has no layer, so the cell itself counts towards the two.
  if (cells.empty() || CollidersAt(event.position).size() < 2) return nullptr;
  const Handle<Object> cell = cells.back()->object;
  at = cell->Position();
  return cell;
}

}  // namespace devava
