/*
 * Fills one card from its group and resizes it every frame. SetData stores the row, position and
 * group, then ShowInfo requests the cover, writes the title and progress, and sets the locked or
 * open look. The cover arrives through ShowPhoto, possibly after the card has been given another
 * group. SetUnLock leaves the animator switched off; ShowUnLockAnimation switches it on, and
 * WaitForClip opens the card once the clip's length has passed.
 */
#include "events/heng/jie_ri_select_one.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/properties.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "events/core/activity_base.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "model/jie_ri_data.h"

namespace devava {

void JieRi_SelectOne::Describe(Properties& properties) {
  properties.Add("minScale", minScale);
  properties.Add("maxScale", maxScale);
}

// Looks up just the parts still missing, so OnWake and SetData can both call it, whichever comes
// first. The photo must be found before its animator, and the slider before the text inside it.
void JieRi_SelectOne::FindObject() {
  if (!midChild) midChild = Child("Image_Mask");
  if (!mCateor_Image) mCateor_Image = Child<ui::RawImage>("Photo");
  if (!mCateor_Animator && mCateor_Image) mCateor_Animator = mCateor_Image->object->Get<Animator>();
  if (!mTitle) mTitle = Child<ui::Text>("Title");
  if (!mMaskLockBG) mMaskLockBG = Child("Photo/Mask_LockBG");
  if (!mMaskLock) mMaskLock = Child("Photo/Mask_LockBG/Lock");
  if (!mSliderBG) mSliderBG = Child("Photo/Process_Slider_BG");
  if (!mSlider) mSlider = Child("Photo/Process_Slider_BG/Process_Slider");
  if (!mSliderContent && mSlider)
    mSliderContent = mSlider->Child<ui::Text>("SliderOverPos/FinishContent_BG/FinishContent");
}

void JieRi_SelectOne::SetData(Handle<JieRi_SelectCategroy> control, int index, CategorysPtr categorys, bool animate) {
  FindObject();
  mSelectControl = control;
  mIndex = index;
  mCategorys = std::move(categorys);
  ShowInfo(animate);
}

void JieRi_SelectOne::ShowInfo(bool animate) {
  if (mCategorys) mCategorys->GetImageUntilGet(true, {this, [this](GetNetDateType outcome) { ShowPhoto(outcome); }});
  if (mCategorys && mTitle && mSelectControl) mTitle->SetText(mSelectControl->Page()->GetCateiorsName(*mCategorys));
  SetSliderContent();
  SetUnLock(animate);
}

// A cover that is not there yet leaves the placeholder, so that a later answer can still bring it.
void JieRi_SelectOne::ShowPhoto(GetNetDateType outcome) {
  const bool logs = LogsCover();
  if (logs && mCategorys) {
    DeBug_My::Log("JieRi_SelectOne ShowPhoto:{0}  {1}", mCategorys->categoryName, mCategorys->categoryNetid);
  }
  if (outcome == GetNetDateType::Error) {
    if (logs) DeBug_My::LogError("ShowPhoto:_GNDT=={0}", EnumName(outcome));
    return;
  }
  // The photo's own texture is the template's placeholder; a photo without one never shows a cover.
  if (!mCategorys || !mCateor_Image || !mCateor_Image->texture) {
    if (logs) {
      DeBug_My::LogError("ShowPhoto:mCategorys:{0}  mCateor_Image:{1}  mCateor_Image:{2}",
                         static_cast<bool>(mCategorys), static_cast<bool>(mCateor_Image),
                         mCateor_Image && mCateor_Image->texture);
    }
    return;
  }
  // The group is read when the answer arrives, not when the cover was requested. A late answer for
  // a reused card's former group therefore draws the current group's texture.
  if (mCategorys->categoryTexture) mCateor_Image->texture = mCategorys->categoryTexture;
}

void JieRi_SelectOne::SetSliderContent() {
  if (!mCategorys || !mSelectControl || !mSlider) return;
  int total = 0;
  int finished = 0;
  const std::string text = mSelectControl->Page()->GetCount(*mCategorys, total, finished);
  if (mSliderContent) mSliderContent->SetText(text);
  const float bar = mSlider->Parent()->Width();
  // With a bar 210 wide and 3 of 10 puzzles finished, the base card fills (210 - 10) * 3 / 10 = 60
  // and the Christmas card 63. A group with no puzzles would divide by zero, so it gets 0, and a
  // bar narrower than 10 cannot give a negative width.
  mSlider->SetWidth(total > 0 ? std::max(0.0f, FillWidth(bar, finished, total)) : 0);
}

int JieRi_SelectOne::FinishedGroups() const { return mSelectControl ? mSelectControl->GetFinishGroup_Info() : 0; }

void JieRi_SelectOne::SetUnLock(bool animate) {
  if (mCateor_Animator) {
    // A card from the pool may have played its clip: its first pose is the locked look.
    mCateor_Animator->Pose("", 0);
    mCateor_Animator->SetEnabled(false);
  }
  // The card at index 2 opens once two groups are finished, and index 0 is open from the start.
  // With `animate` a reached card stays locked too, so that the clip has something to unlock.
  const bool locked = FinishedGroups() < mIndex || animate;
  if (mSliderBG) mSliderBG->SetActive(!locked);
  if (mMaskLockBG) mMaskLockBG->SetActive(locked);
}

void JieRi_SelectOne::OpenLook() {
  if (mSliderBG) mSliderBG->SetActive(true);
  if (mMaskLockBG) mMaskLockBG->SetActive(false);
}

void JieRi_SelectOne::ShowUnLockAnimation(bool show, Action finish) {
  if (mCateor_Animator) mCateor_Animator->SetEnabled(show);
  if (!show) return;
  // A second call drops the earlier wait, and with it that call's finish action.
  unlocking.Stop();
  unlocking = StartRoutine(WaitForClip(std::move(finish)));
}

Routine JieRi_SelectOne::WaitForClip(Action finish) {
  co_await Seconds(mCateor_Animator ? mCateor_Animator->Length() : 0);
  // The card takes its open look first, so `finish` already finds it open.
  OpenLook();
  if (finish) finish();
}

void JieRi_SelectOne::OnUpdate() {
  if (!midChild) return;
  // The middle is the screen's, in its pixels; the distance counts in the design's units, against half the design's
  // width, so that the groups shrink alike on every screen.
  const ui::ScreenFit fit = ui::ScreenFit::Current();
  const float distance = std::abs(midChild->Position().x - Screen::Width() / 2.0f) / fit.scale;
  if (distance < 10) return object->SetScale(maxScale);
  // Full size holds up to 50 units from the middle, and the smallest is reached 50 units beyond
  // half the design's width. With a width of 1000 and the default scales, a distance of 300 gives
  // t = 250 / 500 = 0.5 and a scale of 0.95.
  const float t = std::clamp((distance - 50) / (fit.reference.x / 2), 0.0f, 1.0f);
  object->SetScale(maxScale + (minScale - maxScale) * t);
}

// Counts from the festival's own data, so it does not depend on the row being set.
int ShengDanJie_SelectOne_2021::FinishedGroups() const { return ShengDanJie_2021_Data::Instance().Finish_Info(); }

}  // namespace devava
