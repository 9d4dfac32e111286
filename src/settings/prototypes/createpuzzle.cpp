/*
 * Cuts pictures into sprites at run time in three ways, each a coroutine that spreads the work
 * over many frames. Scatter copies the pixels itself, from random places and under a round mask.
 * The two Cut routines lay a grid over the picture and give each cell to MakePiece, which creates
 * the object, lets MyDrag_Clip cut the sprite and places the piece. One paints its masks from
 * generated shapes, the other loads two ready ones.
 */
#include "settings/prototypes/createpuzzle.h"

#include "app/debug_my.h"
#include "board/cutting/devava_puzzle_create.h"
#include "board/cutting/edge_texture_data.h"
#include "board/cutting/piece_mask.h"
#include "engine/core/random.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "settings/prototypes/my_drag_clip.h"

namespace devava {
namespace {

constexpr char kWidePicture[] = "s";

Bitmap PixelsOf(std::string_view path) { return resources::LoadTexture(path).Pixels(); }

glm::ivec2 RandomPlace() { return {Random::Int(-400, 400), Random::Int(-700, 700)}; }

/// A piece whose cell begins at `corner` of the picture, and whose image is `enlarged` times that cell.
Handle<MyDrag_Clip> MakePiece(const Bitmap& picture, const Bitmap& mask, Vec2 corner, Vec2 cell, float enlarged) {
  const Handle<Object> piece = Instantiate("Prefabs/newsprite", InScene("imageparent"));
  piece->SetSize(cell);
  const auto clip = piece->ChildAt(0)->Get<MyDrag_Clip>();
  const Vec2 size = cell * enlarged;
  clip->object->SetSize(size);
  // The image is larger than its cell, so the cut begins half the surplus before the corner. A
  // cell 100 wide, enlarged 1.4 times, gives 140, and a corner at 200 starts the cut at 180.
  clip->SetSprite(size / Vec2(mask.Width(), mask.Height()), picture, mask, corner - (size - cell) / 2.0f);
  clip->SetParentPos(corner);
  return clip;
}

}  // namespace

Routine Createpuzzle::Scatter() {
  constexpr int kCount = 33 * 33;
  constexpr int kPixels = 78;
  const Bitmap picture = PixelsOf(kWidePicture);
  const Bitmap mask = PixelsOf("Mask/circle");
  for (int made = 0; made < kCount; ++made) {
    newsprite->Clone(InScene("Panel"))->SetLocalPosition(RandomPlace());
    const glm::ivec2 offset = RandomPlace();
    Bitmap cutting(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x) {
        Pixel pixel = picture.Get(offset.x + x, offset.y + y);
        // The colour comes from the picture and the outline from the mask's alpha.
        pixel.a = mask.Get(x, y).a;
        cutting.Set(x, y, pixel);
      }
    }
    newsprite->Child<ui::Image>(".")->sprite = Sprite::Of(Texture(std::move(cutting)));
    co_await NextFrame();
  }
}

Routine Createpuzzle_500500::Cut() {
  constexpr int kSide = 30;
  constexpr int kMaskPixels = 32;
  const BoardGrid<Fragments> shapes = DevavaPuzzleCreate::GetInitPuzzle(kSide);
  const PieceMaskPainter painter(kMaskPixels, 0.05f);
  const Bitmap picture = PixelsOf(PicName);
  // A picture of 600 by 600 gives cells of 20 by 20.
  const Vec2 cell = Vec2(picture.Width(), picture.Height()) / float{kSide};
  pieces = BoardGrid<Handle<MyDrag_Clip>>(kSide);
  for (int col = 0; col < kSide; ++col) {
    for (int row = 0; row < kSide; ++row) {
      // One piece that cannot be made leaves a hole; the others are still cut.
      Guarded(this, [&] {
        const Fragments shape = shapes[{row, col}];
        Bitmap mask(kMaskPixels, kMaskPixels);
        painter.Paint(shape, mask, {0, 0});
        // Rows count against y: row 0 starts at 29 cell heights and row 29 at 0.
        const auto piece =
            MakePiece(picture, mask, Vec2(col, kSide - 1 - row) * cell, cell, 1 + 2 * EdgeTextureData::kMargin);
        piece->object->Parent()->SetName(fmt::format("{}{}_{}", EnumName(shape), row, col));
        pieces[{row, col}] = piece;
      });
    }
    // The wait stands outside the guarded lambda, so a column takes one frame even if some of its
    // pieces fail.
    co_await EndOfFrame();
  }
}

Routine Createpuzzle_Clip::Cut() {
  constexpr int kAcross = 12;
  constexpr int kUp = 7;
  const Bitmap picture = PixelsOf(kWidePicture);
  const Bitmap masks[] = {PixelsOf("testpiece/5"), PixelsOf("testpiece/6")};
  const Vec2 cell(picture.Width() / kAcross, picture.Height() / kUp);
  for (int x = 0; x < kAcross; ++x) {
    for (int y = 0; y < kUp; ++y) {
      // Even columns take the first mask and odd ones the second, so neighbours in a row differ in
      // shape.
      MakePiece(picture, masks[x % 2], Vec2(x, y) * cell, cell, 1.4f);
      co_await NextFrame();
    }
  }
}

}  // namespace devava
