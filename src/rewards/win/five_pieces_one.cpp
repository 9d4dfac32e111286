/*
 * Plays one fragment's flight: it fades in while sliding outward to a random point on a side of
 * the picture, waits, and then flies to the gift box. The whole path is fixed at the start, so
 * later moves of the picture or the box don't change it.
 */
#include "rewards/win/five_pieces_one.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace devava {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.2f;

}  // namespace

void FivePieces_One::Fly(int index, Vec2 giftBox, Action arrived) {
  const Handle<Object> photo = InScene("ScalePanel");
  const Vec2 topLeft = photo->Child("LT_Scale")->Position();
  const Vec2 bottomRight = photo->Child("RB_Scale")->Position();

  // Top, left, bottom, right: the fragment crosses the side along `axis`, from a third of the way to the centre.
  const int side = Random::Int(0, 4);
  // Axis 1 is vertical and 0 horizontal. Side 3 gives axis 0 and the bottom right corner, hence
  // the right side.
  const int axis = side % 2 == 0 ? 1 : 0;
  Vec2 end = Lerp(topLeft, bottomRight, Random::Real());
  // The other coordinate stays random, which spreads the fragments along the side.
  end[axis] = (side < 2 ? topLeft : bottomRight)[axis];
  Vec2 start = end;
  start[axis] += (photo->Position()[axis] - end[axis]) / 3;

  const auto image = Get<ui::Image>();
  image->SetAlpha(0);
  object->SetPosition(start);
  tween::Sequence(this)
      .Append(tween::Fade(image, 1, kMoveSeconds))
      .Join(tween::Move(object, end, kMoveSeconds))
      .Wait(index * kStaggerSeconds)
      .Append(tween::Move(object, giftBox, kMoveSeconds))
      .Call([this, arrived] {
        object->SetActive(false);
        arrived();
      });
}

}  // namespace devava
