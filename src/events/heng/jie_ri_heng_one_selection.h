#pragma once

#include <string>
#include <string_view>

#include "catalogue/client/get_net_date_type.h"
#include "catalogue/records/categorys.h"
#include "screen_kit/picture_cell.h"
#include "ui_kit/slider_scene.h"

namespace devava {

namespace ui {
class Button;
class RawImage;
class Text;
}  // namespace ui
class Activity_Base;
class Activity_Heng_Base;
class NoNetPanel;
class UICircularScrollView;

/// Whether a festival cell lies more than twice its own height above the top of the screen, where it lets its
/// thumbnail go.
bool IsFarAboveScreen(const Object& cell);

/// A cell of a festival group's grid. A tap plays the picture with the festival as its referrer. A cell far above the
/// screen lets its thumbnail go.
class ShengDanJie_Heng_2021_Activity_Item_View : public PictureCell {
 public:
  ShengDanJie_Heng_2021_Activity_Item_View()
      : PictureCell({.source = "activity",
                     .referrer = GameReferrer::ACTIVITY,
                     .coversMystery = false,
                     .logName = "ShengDanJie_2021_Activity_Item_View",
                     .loadScene = "ShengDanJie_2021_Activity_Item_View GetPthotImage"}) {}

  /// `showIndex` counts from 1. An empty id is logged and binds nothing.
  void SetData(int showIndex, const std::string& sid, Handle<Activity_Base> page, Handle<HomePanelParent> host);
  void PlayGame(bool fromUser) override;

  Handle<Activity_Base> mActivity;

 protected:
  void ReportTap(bool fromUser) override;
  void OnUpdate() override;
};

/// The panel that slides in over a festival page with one group's puzzles: its cover, title and count, the coin
/// balance with the free-coins button, and the grid. It asks the server for the group's puzzles when it can, and frees
/// their thumbnails when it closes.
class JieRi_Heng_One_Selection : public Component {
 public:
  JieRi_Heng_One_Selection() : JieRi_Heng_One_Selection(kJieRi) {}

  /// Fills and shows the panel; it slides in only when the player asked. A missing group does nothing.
  void ShowOneCateorie(int groupId, CategorysPtr categorys, int index, bool fromUser, const std::string& ignored);
  void RefreshCoin(int coins);
  void SetData(Handle<Activity_Heng_Base> page) { mHeng_Activity = page; }
  /// Closes the panel; with `clearNow` its thumbnails go at once, otherwise once it is gone.
  void Hide(bool animated, bool clearNow);
  /// The group's view event, for the pages that leave it to the grid.
  void Send_PV_Event() const;
  bool IsShown() const { return object->IsActiveSelf(); }
  CategorysPtr Shown() const { return NowCateory; }

  Handle<Activity_Heng_Base> mHeng_Activity;

 protected:
  struct Kind {
    std::string_view noNetPath;
    std::string_view requestTag;
    /// Tells the page when the player has closed it.
    bool tellsPageOnClose;
  };
  static constexpr Kind kJieRi{"ActivityNoNet", "ActivityJieRi_Heng_One_GetCategortsInfo", true};

  explicit JieRi_Heng_One_Selection(const Kind& kind) : kind(kind) {}
  void OnWake() override { FindObject(); }

 private:
  void FindObject();
  bool HasPuzzles() const;
  void NoNetShow();
  void StartCreateItem();
  void GetCategortsInfo();
  void OnReply(GetNetDateType outcome);
  void NormalCallBack(Handle<Object> cell, int index);
  void ClearAlreadyHaveImage();
  void AllInPool();
  void UIAdapt();

  Kind kind;
  Handle<UICircularScrollView> CateoriesImageScrollView;
  Handle<NoNetPanel> mCateoriesPanel_NoNet;
  Handle<ui::Text> mTitle;
  Handle<ui::Text> mPuzzleCount;
  Handle<ui::Button> mBack_Btn;
  SliderScene CateoriesImageSliderScene;
  Handle<ui::Text> CoinCount;
  Handle<ui::Button> Coin_btn;
  Handle<ui::RawImage> mPhoto;
  int mCateoryGid = 0;
  CategorysPtr NowCateory;
  int mCurrent_Categorys_Index = 0;
  bool found = false;
};

/// The grid of the Christmas page, which asks for its group in the Christmas group list.
class ActivityShengDanJie_Heng_One_Selection_2021 : public JieRi_Heng_One_Selection {
 public:
  ActivityShengDanJie_Heng_One_Selection_2021()
      : JieRi_Heng_One_Selection(
            {"ActivityShengDanJie_Heng_One_Selection_NoNet", "ActivityShengDanJie_Heng_One_GetCategortsInfo", false}) {}
};

}  // namespace devava
