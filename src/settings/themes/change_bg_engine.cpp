#include "settings/themes/change_bg_engine.h"

#include "settings/themes/theme_frame.h"

namespace devava {
namespace {

constexpr Insets kFrameBorder{8, 8, 8, 8};
constexpr Insets kTrayBorder{0, 100, 0, 40};

/// `sprite` is the style's own slot, filled when it is first needed.
void Dress(Handle<ui::Image> image, Sprite& sprite, const Texture& texture, const Insets& border) {
  if (!texture) return;
  if (!sprite) sprite = Sprite::Of(texture);
  image->sprite = sprite;
  image->border = border;
}

/// Crops the sprite to the image's shape as the scene's background is cropped, so that a fade between them is still.
void CropToCover(ui::Image& image) {
  const Vec2 stretch = image.object->Size() / image.sprite.size;
  const Vec2 half = stretch / std::max(stretch.x, stretch.y) * 0.5f;
  image.sprite.uv = {0.5f - half, 0.5f + half};
}

}  // namespace

void ChangeBGEngine::ChangeBG(const BGStyleDataPtr& style) {
  if (!style) return;
  FindObject();
  if (style->BGTexture) {
    GameBG->texture = style->BGTexture;
    ThemeArt->SetTheme(style->BGTexture->Name());
  }
  Dress(GridPanel, style->GridSprite, style->GridTexture, kFrameBorder);
  Dress(DownListImage, style->DownListSprite, style->DownListTexture, kTrayBorder);
  Dress(ShowImagePanel_PreviewBGImage, style->PreviewBGSprite, style->PreviewBGTexture, {});
  if (style->PreviewBGTexture) CropToCover(*ShowImagePanel_PreviewBGImage);
}

void ChangeBGEngine::FindObject() {
  // The handles of the last play scene read null in the next one, which has its own parts. They are found from the
  // canvas, so that those hidden at the moment, as the preview mostly is, are dressed too.
  if (GameBG) return;
  const Handle<Object> canvas = InScene("Canvas");
  GameBG = canvas->Child<ui::RawImage>("GameBG");
  ThemeArt = canvas->Child<ThemeFrame>("ThemeFrame");
  GridPanel = canvas->Child<ui::Image>("BoardRoom/BoardFit/ScalePanel/GridPanelParent");
  DownListImage = canvas->Child<ui::Image>("ListPanel/ListImage");
  ShowImagePanel_PreviewBGImage = canvas->Child<ui::Image>("ShowImagePanel");
}

}  // namespace devava
