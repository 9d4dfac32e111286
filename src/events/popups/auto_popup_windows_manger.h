#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "model/activity_data_manger.h"

namespace devava {

class HomePanelControler;
class Wheel;

/// The chain of popups that may greet the player on the home screen: the tutorial or the new-player gift, else the
/// daily wheel, then at most one festival invitation. It runs one action at a time; each shows its window and moves on
/// when that closes, or moves on at once when it has nothing to show. An invitation ends the chain. The same object
/// opens the wheel from the home tabs' buttons, and gives the new-player gift when the tutorial ends.
class AutoPopupWindows_Manger : public Tracked {
 public:
  static constexpr std::string_view NewPlayer_Action = "NewPlayer_Action";
  static constexpr std::string_view Wheel_Action = "Wheel_Action";
  static constexpr std::string_view WanShengJie_2021_Action = "WanShengJie_2021_Action";
  static constexpr std::string_view ShengDanJie_2021_Action = "ShengDanJie_2021_Action";
  static constexpr std::string_view QingRenJie_2022_Action = "QingRenJie_2022_Action";
  static constexpr std::string_view ChunJiJieRi_2022_Action = "ChunJiJieRi_2022_Action";

  void SetData(Handle<HomePanelControler> home) { mHomePanelControler = home; }
  /// Replaces the pending actions.
  void AuToShowWindowsInOrders(std::vector<std::string> actions);
  /// Runs the first pending action. The chain stops with none left, or at a name that is no action.
  void DoNextAction();

  void ShowNewPlayer();
  /// `scene` is the wheel's origin; `finish` runs when the wheel closes, or at once when it does not open.
  void ShowWheel(const std::string& scene, Action finish);
  void ShowWanShengJie_2021(Action finish) { ShowFestival(Activity_type::ActivityName_WanShengJie_2021, finish); }
  void ShowShengDanJie_2021(Action finish) { ShowFestival(Activity_type::ActivityName_ShengDanJie_2021, finish); }
  void ShowQingRenJie_2022(Action finish) { ShowFestival(Activity_type::ActivityName_QingRenJie_2022, finish); }
  void ShowChunJiJieRi_2022(Action finish) { ShowFestival(Activity_type::ActivityName_ChunJiJieRi_2022, finish); }

  /// Whether the festival's invitation is due today.
  bool CheckOpen_WanShengJie_2021_Panel_AuToShow() const;
  bool CheckOpen_ShengDanJie_2021_Panel_AuToShow() const;
  bool CheckOpen_QingRenJie_2022_Panel_AuToShow() const;
  bool CheckOpen_ChunJiJieRi_2022_Panel_AuToShow() const;
  /// A free spin is left today, and the wheel last showed on an earlier day.
  bool CheckOpenWheelPanel_AuToShow() const;
  /// The festival page is showing.
  bool isActivityShow() const;
  /// The tutorial is still to be played, or the new-player gift was never given.
  bool isNewPlayer() const;

  /// Gives the one-time coin gift under `parent`; `finish` runs when its panel closes, or at once when the gift was
  /// given before.
  void GiveNewPlayerCoin(bool isFinishNewPlayer, Handle<Object> parent, Action finish, bool isnewplayer);
  /// The wheel panel, made when missing, told the spin total and `finish`.
  Handle<Wheel> GetWheelPanel(Action finish);
  Handle<Wheel> InitWheelPanel();
  static void DestroyGameobj(Handle<Object> object);

  /// Whether the festival's invitation is due. The game asks only the four festivals' own actions.
  bool CheckOpen_Panel_AuToShow(Activity_type festival) const;
  /// Shows the festival's invitation under the home controller, and notes the day. Only tests call it directly.
  void ShowInvitation(Activity_type festival);

  std::deque<std::string> mWillDo;
  Handle<HomePanelControler> mHomePanelControler;
  Handle<Wheel> mWheelPanel;

 private:
  void ShowFestival(Activity_type festival, Action finish);
  Action Next() {
    return {this, [this] { DoNextAction(); }};
  }
  Routine OpenWheelAfter(float delay, std::string scene, Action finish);
};

}  // namespace devava
