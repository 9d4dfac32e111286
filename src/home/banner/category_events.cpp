/*
 * Loads and shows the cards that open a category. `SetEventData` starts one routine that looks the
 * category up until the catalogue has it, then either shows its cover and texts or waits for the
 * banner's own picture, as `kind` directs. Both branches end in `ReportReady`, which puts the card
 * on the strip. A tap does nothing until the category is known.
 */
#include "home/banner/category_events.h"

#include "analytics/analytic.h"
#include "app/from_jump_scene_data.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/random.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/categories/category_rules.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/home_panel_parent.h"

namespace devava {
namespace {

/// A card that does not jitter waits 2 to the power of its count.
constexpr devava::Backoff kSteadyWaits{};

}  // namespace

void CategoryBannerCard::FindObject() {
  // The mystery card shows the backdrop alone: it has neither photo nor name.
  if (!mPhoto) mPhoto = FindChild<ui::RawImage>("Mask/Image_Photo");
  if (!mPhoto_BG) mPhoto_BG = Child<ui::RawImage>("Mask/Image_BG");
  if (!mName_txt) mName_txt = FindChild<ui::Text>("Mask/Name");
  if (!mPieces_txt) mPieces_txt = FindChild<ui::Text>("Mask/Name/Pieces");
  Show(mPhoto, NoShowSprite);
  Show(mPhoto_BG, NoShowSprite);
}

void CategoryBannerCard::SetEventData(std::optional<int> categoryId) {
  // A card that is reused for another category must not go on showing the old one.
  if (mCategorys && mCategorys->categoryNetid != categoryId.value_or(-1)) mCategorys = nullptr;
  // -1 stands for no category.
  mCategorysNetID = categoryId.value_or(-1);
  StartLoading(GetCategorys());
}

void CategoryBannerCard::DayChangeReSet() {
  // Passes the same id, so a category already found is kept and the routine goes straight on to
  // its texts and picture.
  if (kind.reloadsAtDayChange) SetEventData(mCategorysNetID);
}

void CategoryBannerCard::RefreshTimeCount() {
  mGetNetCount = 0;
  getNetCount = 0;
  timer = 0;
}

// A lookup that succeeds is still followed by one wait. With a count of 0 that is 1 to 2 s for a
// kind that jitters, and 1 s for one that does not.
Routine CategoryBannerCard::GetCategorys() {
  if (kind.waitsFirst) co_await Seconds(Random::Real());
  while (!mCategorys) {
    AskForGroup(std::string(kind.label), httpdata::Instance().CateoirGid);
    mCategorys = GameConfiguration::Instance().GetOneCategorie(mCategorysNetID);
    // The mystery card waits by the count of its picture's retries; neither count grows here.
    const int exponent = kind.showsBanner ? getNetCount : mGetNetCount;
    co_await Seconds(kind.jitters ? Backoff(exponent) : static_cast<float>(kSteadyWaits.Wait(exponent)));
  }
  if (kind.showsBanner) {
    co_await GetBannerPicture();
    co_return;
  }
  ShowTexts();
  // The texts are set without waiting for the cover, but the card reports ready only from
  // `ShowPhoto`.
  mCategorys->GetImageUntilGet(true, {this, [this](GetNetDateType) { ShowPhoto(); }});
}

void CategoryBannerCard::ShowTexts() {
  if (kind.texts == Kind::Texts::None) return;
  if (mName_txt) {
    mName_txt->SetText(kind.texts == Kind::Texts::Localised ? GetCateiorsName(*mCategorys) : mCategorys->categoryName);
  }
  if (mPieces_txt) {
    const int count = std::ssize(mCategorys->oneCategorys);
    mPieces_txt->SetText(LocalisedCount("Banner_Puzzles_Count", count, "{0} Puzzle", "{0} Puzzles"));
  }
}

void CategoryBannerCard::ShowPhoto() {
  // The cover can arrive late, when `SetEventData` has already cleared the category for a reused
  // card.
  if (!mCategorys || !mCategorys->categoryTexture) return;
  Show(mPhoto, mCategorys->categoryTexture);
  Show(mPhoto_BG, mCategorys->categoryTexture);
  ReportReady();
}

Routine CategoryBannerCard::GetBannerPicture() {
  co_await RetrySmallPicture(std::string(kind.label));
  ShowBannerImage();
}

void CategoryBannerCard::ShowBannerImage() {
  // `RetrySmallPicture` also returns when the record is gone, so its end does not prove that there
  // is a picture.
  if (!mBannerData || !mBannerData->smallTexture) return;
  Show(mPhoto_BG, mBannerData->smallTexture);
  ReportReady();
}

void CategoryBannerCard::EnterFreePanel(bool fromUser) {
  if (!mHomePanel || !mCategorys) return;
  GameConfiguration::Instance().CateiorNetDataIsClick(mCategorys);
  // Category and banner name are joined by an underscore, which stays at the end when there is no
  // record.
  Analytic::Banner_Click(ReplaceSpicaleString(mCategorys->categoryName) + "_" +
                         (mBannerData ? mBannerData->Net_Name : std::string()));
  mHomePanel->ShowHomePanel({.ShowChoosePanel = HomeTabId::Cateories,
                             .WhichCateor_Two = mCategorys->categoryName,
                             .FromScene = "BannerPanel",
                             .FromUser = fromUser,
                             .SendEvent = fromUser});
  BackUtils::Instance().Cateory_One_Back = BackUtils::FromBanner;
}

}  // namespace devava
