#include "home/banner/banner_index_button.h"

#include "app/debug_my.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace devava {

void BannerIndexButton::FindObject() {
  if (!mSelectSprite[0]) mSelectSprite[0] = resources::LoadSprite("UITexture/Home/Banner/Banner_BaiDian");
  if (!mSelectSprite[1]) mSelectSprite[1] = resources::LoadSprite("UITexture/Home/Banner/Banner_HeiDian");
  if (!mButtonImage) mButtonImage = FindChild<ui::Image>("Dot");
  if (!mButton) mButton = FindChild<ui::Button>("Button");
}

void BannerIndexButton::SetSelect(bool selected) {
  FindObject();
  if (!mButtonImage) return logging::Fault(fmt::format("BannerIndexButton: {} has no Dot image", Where()));
  if (!mSelectSprite[0] || !mSelectSprite[1]) {
    return logging::Fault("BannerIndexButton: the banner's dot sprites Banner_BaiDian or Banner_HeiDian are missing");
  }
  mButtonImage->sprite = mSelectSprite[selected ? 0 : 1];
}

void BannerIndexButton::SetButtonClickAction(Action action) {
  FindObject();
  if (!mButton) return logging::Fault(fmt::format("BannerIndexButton: {} has no Button", Where()));
  mButton->onClick.Clear();
  mButton->onClick.Add(std::move(action));
}

void BannerIndexButton::ClearButtonClickAction() {
  if (mButton) mButton->onClick.Clear();
}

}  // namespace devava
