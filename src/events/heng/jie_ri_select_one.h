#pragma once

#include "catalogue/client/get_net_date_type.h"
#include "catalogue/records/categorys.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class RawImage;
class Text;
}  // namespace ui
class Animator;
class JieRi_SelectCategroy;

/// One card of a festival's group carousel: the group's cover, title and progress, locked until every group before it
/// is finished. It grows as it nears the middle of the screen, and can play its unlock clip once.
class JieRi_SelectOne : public Component {
 public:
  /// Redraws the card for that group. With `animate` it looks locked until its unlock clip has played.
  void SetData(Handle<JieRi_SelectCategroy> control, int index, CategorysPtr categorys, bool animate);
  /// Plays the unlock clip, then opens the card and runs `finish`; hiding the card first cancels both.
  void ShowUnLockAnimation(bool show, Action finish);

  void Describe(Properties& properties) override;

  Vec2 minScale{0.8f, 0.8f};
  Vec2 maxScale{1.1f, 1.1f};
  int mIndex = 0;
  CategorysPtr mCategorys;

 protected:
  void OnWake() override { FindObject(); }
  void OnUpdate() override;

  /// The width of the progress fill for that share of the bar.
  virtual float FillWidth(float barWidth, int finished, int total) const {
    return (barWidth - 10) * static_cast<float>(finished) / static_cast<float>(total);
  }
  /// What the end of the unlock clip does before its finish action.
  virtual void OpenLook();
  virtual int FinishedGroups() const;
  /// Whether the cover's answers are logged.
  virtual bool LogsCover() const { return true; }

  Handle<JieRi_SelectCategroy> mSelectControl;
  Handle<Object> mMaskLockBG;
  Handle<Object> mSliderBG;

 private:
  void FindObject();
  void ShowInfo(bool animate);
  void ShowPhoto(GetNetDateType outcome);
  void SetSliderContent();
  void SetUnLock(bool animate);
  Routine WaitForClip(Action finish);

  Handle<Object> midChild;
  Handle<ui::RawImage> mCateor_Image;
  Handle<Animator> mCateor_Animator;
  Handle<ui::Text> mTitle;
  Handle<Object> mMaskLock;
  Handle<Object> mSlider;
  Handle<ui::Text> mSliderContent;
  RoutineHandle unlocking;
};

/// A card of the Christmas carousel: the fill spans the whole bar, and the clip itself opens the card.
class ShengDanJie_SelectOne_2021 : public JieRi_SelectOne {
 protected:
  float FillWidth(float barWidth, int finished, int total) const override {
    return barWidth * static_cast<float>(finished) / static_cast<float>(total);
  }
  void OpenLook() override {}
  int FinishedGroups() const override;
  bool LogsCover() const override { return false; }
};

}  // namespace devava
