#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/records/categorys.h"
#include "engine/scene/component.h"
#include "ui_kit/idle_pool.h"
#include "ui_kit/snap_row.h"

namespace devava {

namespace ui {
class ScrollView;
}
class Activity_Heng_Base;
class JieRi_SelectOne;

/// The sideways row of a festival's group cards. It snaps one card to the middle of the screen, tells the page every
/// frame which card is there, opens a reached group when its middle card is tapped, and plays one card's unlock clip on
/// request. Its content is anchored at its left edge and holds nothing but the cards.
class JieRi_SelectCategroy : public Component {
 public:
  void SetData(Handle<Activity_Heng_Base> page);
  /// Rebuilds the row, one card per group, and centres the first group not finished. Only the card at `count` can carry
  /// the animation flag.
  void Create(std::string_view cardTemplate, const CategorysList& categorys, int count, bool needAnimation);
  void SetCanMove(bool canMove);
  /// Runs `finishAction` when the card's clip is over, or at once when every group is finished.
  void StartUnLockAnimation(int needMoveIndex, Action finishAction);
  void ChoseIndex(int index);
  void ChoseIndex_Now(int index);
  int GetFinishGroup_Info() const;
  Handle<Activity_Heng_Base> Page() const { return mActivity_Heng_control; }
  const std::vector<Handle<JieRi_SelectOne>>& Cards() const { return selectDiffItems; }
  int CurrentIndex = 0;

 protected:
  void OnWake() override { FindScroll(); }
  void OnUpdate() override;

  /// Whether a tap on the middle card of a reached group opens it.
  virtual bool TapOpensGroup() const { return true; }
  virtual Handle<JieRi_SelectOne> MakeCard();

  /// The card template's layout.
  std::string mSelectDiffItems_PreoFabs;

 private:
  void FindScroll();
  Handle<JieRi_SelectOne> OutFactory_SelectDiffItem();
  void InFactory_SelectDiffItem(Handle<JieRi_SelectOne> card);
  void UIAdapt();
  void Tap(int position);

  Handle<ui::ScrollView> mSR;
  Handle<Object> mSR_Content;
  /// The content's x that centres each card on the screen, and the glide there. A drag holds it, and once it lets go
  /// the row coasts freely until it settles on the nearest card.
  SnapRow row;
  CategorysList _ShengDanCategorys;
  std::vector<Handle<JieRi_SelectOne>> selectDiffItems;
  Handle<Activity_Heng_Base> mActivity_Heng_control;
  IdlePool<JieRi_SelectOne> mSelectDiffItems_Factory;
};

/// The Christmas carousel: it brings its own card template, and a tap only centres the card.
class ShengDanJie_SelectCategroy_2021 : public JieRi_SelectCategroy {
 public:
  static constexpr std::string_view kCardTemplate =
      "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/Heng/OneTagItem_ShengDanJie";
  void Create(const CategorysList& categorys, int count, bool needAnimation);

 protected:
  bool TapOpensGroup() const override { return false; }
};

}  // namespace devava
