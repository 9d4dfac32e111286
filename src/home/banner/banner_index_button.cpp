/*
 * Finds a dot's sprites, image and button when first needed, and then switches the sprite with the
 * selection and holds one tap action at a time.
 */
#include "home/banner/banner_index_button.h"

#include "app/debug_my.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace devava {
namespace {

/// The dot of the banner on show, and of the others.
constexpr std::string_view kDots[] = {"UITexture/Home/Banner/Banner_BaiDian", "UITexture/Home/Banner/Banner_HeiDian"};

}  // namespace

void BannerIndexButton::FindObject() {
  // A sprite that did not load stays empty and is tried again at the next call, which `SetSelect`
  // makes each time.
  for (int k = 0; k < 2; ++k) {
    if (!mSelectSprite[k]) mSelectSprite[k] = resources::LoadSprite(kDots[k]);
  }
  if (!mButtonImage) mButtonImage = Child<ui::Image>("Dot");
  if (!mButton) mButton = Child<ui::Button>("Button");
}

void BannerIndexButton::SetSelect(bool selected) {
  FindObject();
  // Both sprites must be there, even though one call uses only one of them.
  if (!mSelectSprite[0] || !mSelectSprite[1]) {
    return logging::Fault(fmt::format("BannerIndexButton: {} has no dot sprite {}", Where(),
                                      !mSelectSprite[0] && !mSelectSprite[1]
                                          ? fmt::format("{} nor {}", kDots[0], kDots[1])
                                          : kDots[mSelectSprite[0] ? 1 : 0]));
  }
  mButtonImage->sprite = mSelectSprite[selected ? 0 : 1];
}

void BannerIndexButton::SetButtonClickAction(Action action) {
  FindObject();
  // Clearing first keeps a reused dot from running its earlier action as well.
  mButton->onClick.Clear();
  mButton->onClick.Add(std::move(action));
}

void BannerIndexButton::ClearButtonClickAction() { mButton->onClick.Clear(); }

}  // namespace devava
