#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/client/get_net_date_type.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "events/core/activity_base.h"
#include "events/heng/heng_festival.h"
#include "ui_kit/idle_pool.h"

namespace devava {

namespace ui {
class Button;
}
class ChunJiJieRi_2022_Collect;
class JieRi_Heng_One_Selection;
class JieRi_SelectCategroy;
class NoNetPanel;
class Offer;

/// A festival's page of groups: a carousel of group cards, a progress bar with milestones and reward chests under it,
/// a Play button that opens the chosen group's grid, and a back button. It builds from the cached groups, refetches
/// them, plays the unlock of the groups finished since the last visit while input is held, and reopens a group's grid
/// when the player comes back from one of its puzzles. `HengFestival` holds what differs between the festivals.
class HengActivity : public Activity_Heng_Base {
 public:
  void ShowThisPanel(bool isOpen, const std::string& whichCategorys, bool sendEvent) override;
  void SetData(Handle<HomePanelParent> homePanelParent) override;
  float GetFirstItemIndex() const override { return 0; }
  void RefreshCoin(int coins) override;
  int GetCurrentCategorysNetID() const override;
  void Send_PV_Event() override;
  void SetCurrentCategorys(int chooseindex) override;
  int GetFinishGroup_Info() const override { return row.data().Finish_Info(); }
  void EnterActivityPanel(int chooseindex) override;
  void HideOneSelection() override;

  void ShowOneCategory(bool fromUser, bool sendEvent);
  void Play_BtnClick() { ShowOneCategory(true, true); }
  void PlayPrevious_BtnClick();
  void Hide();
  /// Blocks the carousel and every touch on the page, or frees them.
  void ChangeAllInPut(bool canMove);
  void NoNetShow();
  void GetActivityInfo(const std::string& label);
  void StartCreateItem(const std::string& label);
  int GetIndexByOneCategorie(const Categorys& categorys) const;
  static bool CategoryIsSame(const CategorysList& a, const CategorysList& b);
  void GetGroupCount(int& maxGroupCount, int& finishGroupCount) const;
  /// The leading groups whose puzzles are all finished; a group without puzzles counts as finished.
  int GetAllGroupFinishCount() const;

  // The bar and its chests.
  void CreatePoints();
  void DoMovePerson(int needShowIndex, int needMoveIndex, Action finish);
  void ShowBoxReward_Event() const;
  std::string GetNeedRewardPuzzle(int index) const;
  bool GetPuzzleIsAlreadyHave(int index) const;

  /// Seconds to wait after the refetch attempt of that count, and after the prefetch round of that count.
  static float RefetchWait(bool quick, int attempts);

  CategorysList Activity_Categorys;
  CategorysPtr Current_Categorys;
  int Current_Categorys_Index = 0;
  int NeedShowIndex = -1;
  int NeedMoveIndex = 0;
  bool NeedAnimation = false;
  int GetNetCount = 0;
  int TimeCount = 0;
  Handle<JieRi_SelectCategroy> mScrollView;
  Handle<JieRi_Heng_One_Selection> mJieRi_Heng_One_Selection;
  std::vector<Handle<Object>> mProcessPoint_List;

 protected:
  explicit HengActivity(const HengFestival& row);
  ~HengActivity() override;
  void OnWake() override;

  const HengFestival& row;

 private:
  void FindObject();
  int GroupId() const;
  int RewardTagId() const;
  void ChangeAllInPut_StartCorutine();
  void ChangeAllInPut_StopCorutine();
  Routine SafetyTimer();
  Routine GetNetData(std::string label);
  void OnGroups(GetNetDateType outcome, const std::string& label);
  Routine CreateItem(std::string label);
  void StartAnimation();
  void StartOntTagAnimation();
  void NeedAutoShowOneCategorys(const std::string& whichCategorys, bool sendEvent);
  void ReleaseThumbnails();

  void SetPointsImage(Handle<Object> point, int index);
  void InFactory_GroupPoints_One(Handle<Object> point);
  Handle<Object> OutFactory_GroupPoints_One();
  const HengFestival::Chest* ChestAt(int index) const;
  void ClickBox(Handle<Object> point, int index);
  void GiveTheme();
  void PlayAnimation(Handle<Object> point, GetNetDateType outcome, const PuzzleInfoPtr& info, int index);
  Routine OpenWhenHeld(Handle<Object> point, int index, PuzzleInfoPtr info);
  /// The opening of the chest at that point, by its number; nothing for a point without one.
  void SendAnaltic_UnLock(int index) const;
  Routine GetRewardImage();

  Handle<NoNetPanel> nonetPanel;
  Handle<ui::Button> mPlay_Btn;
  Handle<ui::Button> mPlayPrevious_Btn;
  Handle<ui::Button> mBack_Btn;
  Handle<Object> mBlokeScreen;
  Handle<ChunJiJieRi_2022_Collect> mChunJiJieRi_2022_Collect;
  Handle<Object> mProcess_Slider;
  Handle<Object> mProcess_Slider_BG;
  Handle<Object> mProcessPoint_Group;
  Handle<Object> mPoint_Template;
  IdlePool<Object> mGroupPoints_One_Factory;
  Sprite startSprite, aheadSprite, reachedSprite, closedSprite, openSprite;
  /// One per chest of the bar as last built: a chest opens once.
  std::map<int, std::unique_ptr<Offer>> chestOffers;
  /// By chest: the wait for the picture of a chest that has been tapped.
  std::map<int, RoutineHandle> chestWatches;
  Tween fill;
  RoutineHandle safetyTimer;
  RoutineHandle refetch;
  RoutineHandle build;
  bool needData = false;
};

class ChunJiJieRi_2022_Heng_Activity : public HengActivity {
 public:
  ChunJiJieRi_2022_Heng_Activity() : HengActivity(HengFestival::Spring()) {}
};

class QingRenJie_Heng_Activity : public HengActivity {
 public:
  QingRenJie_Heng_Activity() : HengActivity(HengFestival::Valentine()) {}
};

class ShengDanJie_Heng_2021_Activity : public HengActivity {
 public:
  ShengDanJie_Heng_2021_Activity() : HengActivity(HengFestival::Christmas()) {}
};

}  // namespace devava
