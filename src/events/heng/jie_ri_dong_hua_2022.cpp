/*
 * Plays the overlay of an opened chest: the chest moves to its end position, and collecting fades
 * the overlay, runs the stored callback and destroys the object. The two chest setters look the
 * parts up themselves, while SetPhoto relies on an earlier lookup.
 */
#include "events/heng/jie_ri_dong_hua_2022.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "services/audio_manger.h"

namespace devava {

void JieRiDongHua_2022::FindObject() {
  if (!mBaoXiang) mBaoXiang = Child("BaoXiang");
  if (!mBaoXiang_EndPos) mBaoXiang_EndPos = Child("BaoXiangEndPos");
  if (!mCanvasGroup) mCanvasGroup = Get<ui::CanvasGroup>();
  if (!BoxImage && mBaoXiang) BoxImage = mBaoXiang->Get<ui::Image>();
  if (!ShowImage) ShowImage = Child<ui::RawImage>("GetGroup/BG/Photo");
  if (!mGet_Btn) mGet_Btn = Child<ui::Button>("GetGroup/BG/GetButton");
  if (mGet_Btn) mGet_Btn->onClick.Set(this, [this] { FinishGet(); });
}

void JieRiDongHua_2022::SetBaoXiangImage(const Sprite& sprite) {
  FindObject();
  if (BoxImage && sprite) BoxImage->sprite = sprite;
}

void JieRiDongHua_2022::SetBaoXiangStartMove(float x, float y, float /*z*/, Action finish, const Texture& photo) {
  FindObject();
  // Stored before the chest moves, so the collect button already has its callback.
  mFinishAction = std::move(finish);
  if (mBaoXiang && mBaoXiang_EndPos) {
    mBaoXiang->SetPosition({x, y});
    tween::Move(mBaoXiang, mBaoXiang_EndPos->Position(), 0.15f);
  }
  AudioManger::Play(AudioManger::ShengLi_Effect);
  SetPhoto(photo);
}

void JieRiDongHua_2022::SetPhoto(const Texture& photo) {
  if (ShowImage) ShowImage->texture = photo;
}

void JieRiDongHua_2022::FinishGet() {
  // The flag lets one call through, so a second tap during the 0.3 second fade cannot run the
  // callback twice.
  if (std::exchange(collected, true)) return;
  if (mGet_Btn) mGet_Btn->interactable = false;
  AudioManger::Play(AudioManger::Round_Audio_Effect);
  if (!mCanvasGroup) mCanvasGroup = object->Add<ui::CanvasGroup>();
  mCanvasGroup->alpha = 1;
  tween::Fade(mCanvasGroup, 0, 0.3f).OnComplete(this, [this] {
    // The callback runs before Destroy, while the overlay still exists.
    if (mFinishAction) mFinishAction();
    object->Destroy();
  });
}

}  // namespace devava
