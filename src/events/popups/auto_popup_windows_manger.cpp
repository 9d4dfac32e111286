/*
 * Runs the queue of home screen popups and decides whether each is due. DoNextAction takes one
 * name off the queue and starts its window, passing Next() as the finish action where the chain
 * may go on; that callback leads back into DoNextAction. An action with nothing to show calls
 * finish at once, so several can be passed over within a single call. Festival actions share one
 * path, driven by the kInvitations table. SetData must supply the home controller first, since the
 * windows are created under it.
 */
#include "events/popups/auto_popup_windows_manger.h"

#include <algorithm>

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "events/popups/au_to_popup_windows_base.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/new_player_coins_panel.h"
#include "rewards/wheel/wheel.h"
#include "tutorial/new_player_control.h"

namespace devava {
namespace {

using enum Activity_type;
using Manager = AutoPopupWindows_Manger;

/// What the four festival actions differ in.
struct InvitationAction {
  Activity_type festival;
  std::string_view action;
  std::string_view window;
  // Points to the setting that holds the time of the last showing, so one routine can read and
  // write a different setting for each festival.
  PlayerConfiguration::Text PlayerConfiguration::*lastShown;
  /// The name of the due check in its log line; Halloween checks no completion and logs none.
  std::string_view check;
};

constexpr InvitationAction kInvitations[] = {
    {ActivityName_WanShengJie_2021, Manager::WanShengJie_2021_Action, "Prefabs/AutoPopup/WanShengJie_2021_AutoPopup",
     &PlayerConfiguration::LastCloseWanShengJie_2021_panelTime, ""},
    {ActivityName_ShengDanJie_2021, Manager::ShengDanJie_2021_Action,
     "Prefabs/AutoPopup/Activity/ShengDanJie_2021_AutoPopup", &PlayerConfiguration::LastCloseShengDanJie_2021_panelTime,
     "CheckOpen_ShengDanJie_2021_Panel_AuToShow"},
    {ActivityName_QingRenJie_2022, Manager::QingRenJie_2022_Action,
     "Prefabs/AutoPopup/Activity/QingRenJie_2022_AutoPopup", &PlayerConfiguration::LastCloseQingRenJie_2022_panelTime,
     "CheckOpen_QingRenJie_2022_Panel_AuToShow"},
    {ActivityName_ChunJiJieRi_2022, Manager::ChunJiJieRi_2022_Action,
     "Prefabs/AutoPopup/Activity/ChunJiJieRi_2022_AutoPopup", &PlayerConfiguration::LastCloseChunJiJieRi_2022_panelTime,
     "CheckOpen_ChunJiJieRi_2022_Panel_AuToShow"},
};

// The festival must have a row in the table, because the search result is dereferenced directly.
const InvitationAction& InvitationOf(Activity_type festival) {
  return *std::ranges::find(kInvitations, festival, &InvitationAction::festival);
}

/// Calendar days since the stored time; a text that is no time reads as the earliest day.
int DaysSince(const PlayerConfiguration::Text& lastShown) {
  return GameTimes::GetDayDifference(GameTimes::GetTime(lastShown.Get()), Clock::Now());
}

}  // namespace

void Manager::AuToShowWindowsInOrders(std::vector<std::string> actions) {
  mWillDo.assign(actions.begin(), actions.end());
}

void Manager::DoNextAction() {
  if (mWillDo.empty()) return;
  // The action leaves the queue before it runs. It may call finish at once, which enters
  // DoNextAction again from inside this call; were it still in front, it would be started again
  // and again.
  const std::string action = std::move(mWillDo.front());
  mWillDo.pop_front();
  if (action == NewPlayer_Action) return ShowNewPlayer();
  if (action == Wheel_Action) return ShowWheel("EveryDay_Auto", Next());
  const auto festival = std::ranges::find(kInvitations, action, &InvitationAction::action);
  if (festival != std::end(kInvitations)) ShowFestival(festival->festival, Next());
}

void Manager::ShowNewPlayer() {
  HomePanelControler& home = *mHomePanelControler;
  if (home.thisNewPlayer) {
    home.object->Parent()->Child("ChoosePanel")->SetActive(false);
    const Handle<Object> tutorial = Instantiate("Prefabs/Newplayer/NewPlayerPanel", home.object);
    const Handle<NewPlayerControl> control = tutorial ? tutorial->Get<NewPlayerControl>() : nullptr;
    // Without the tutorial nothing else may pop up over the hidden home screen.
    if (!control) return;
    // When the tutorial ends, its flag is cleared before the next action starts. The tutorial
    // object is destroyed last, after the next action has had its chance to put up a window.
    control->setControll(mHomePanelControler, true, {this, [this, tutorial] {
                                                       PlayerConfiguration::Instance().ShowNewPlayer.Set(0);
                                                       DoNextAction();
                                                       DestroyGameobj(tutorial);
                                                     }});
  } else if (!GameConfiguration::Instance().GetHaveNewPlayerData()) {
    GiveNewPlayerCoin(false, home.object, Next(), false);
  }
}

void Manager::GiveNewPlayerCoin(bool isFinishNewPlayer, Handle<Object> parent, Action finish, bool isnewplayer) {
  // The gift is given once. Both this case and a panel that cannot be made run `finish` straight
  // away, so the caller's sequence is not left waiting.
  if (GameConfiguration::Instance().GetHaveNewPlayerData()) return finish();
  const Handle<Object> panel = Instantiate(isFinishNewPlayer ? "Prefabs/HomeScene/NewPlayerCoinsPanel_FinishNewPlayer"
                                                             : "Prefabs/HomeScene/NewPlayerCoinsPanel",
                                           parent);
  const Handle<NewPlayerCoinsPanel> gift = panel ? panel->Get<NewPlayerCoinsPanel>() : nullptr;
  if (!gift) return finish();
  gift->SetData({gift,
                 [finish, panel] {
                   finish();
                   DestroyGameobj(panel);
                 }},
                isnewplayer);
}

void Manager::ShowWheel(const std::string& scene, Action finish) {
  // The delay also carries the decision: 0 means the wheel stays closed. A button opens it after
  // 0.01 seconds whether or not a free spin is left, while the daily showing waits 1 second and
  // needs CheckOpenWheelPanel_AuToShow to agree.
  float delay = 0.01f;
  if (scene == "EveryDay_Auto") delay = CheckOpenWheelPanel_AuToShow() ? 1 : 0;
  // This just reports a press with no free spin left; it does not stop the wheel from opening.
  if ((scene == "GalleryPanel_Btn" || scene == "CateoriesPanel_Btn") &&
      GameConfiguration::Instance().GetTurnTableResidue_Free() <= 0) {
    Analytic::Spin_Retry();
  }
  if (delay > 0 && httpdata::IsNetwork()) {
    CoroutineManger::Start(this, OpenWheelAfter(delay, scene, std::move(finish)));
  } else {
    finish();
  }
}

// The scene and action are taken by value because the routine outlives the call that started it. A
// reference to the caller's string could dangle by the time the wait ends.
Routine Manager::OpenWheelAfter(float delay, std::string scene, Action finish) {
  co_await Seconds(delay);
  // The panel receives a copy of `finish`, so the other branch still has one to run when no panel
  // can be made.
  if (const Handle<Wheel> wheel = GetWheelPanel(finish)) {
    wheel->ShowUI(scene);
  } else {
    finish();
  }
}

// The panel is kept between openings, so the spin count and finish action are handed over anew on
// each call.
Handle<Wheel> Manager::GetWheelPanel(Action finish) {
  const int spins = GameConfiguration::Instance().GetTurnTableLastData().NowTurnCount;
  if (!mWheelPanel) InitWheelPanel();
  if (mWheelPanel) mWheelPanel->SetData(mHomePanelControler, spins, std::move(finish));
  return mWheelPanel;
}

Handle<Wheel> Manager::InitWheelPanel() {
  if (mWheelPanel) return mWheelPanel;
  const Handle<Object> wheel = Instantiate("Prefabs/HomeScene/BigWheel", nullptr);
  if (!wheel) return nullptr;
  // The wheel is created without a parent and then moved under the canvas, so its position, size
  // offset and scale are reset to suit the new parent.
  wheel->SetParent(InScene("Canvas"));
  wheel->SetAnchoredPosition({});
  wheel->SetSizeDelta({});
  wheel->SetScale(1);
  return mWheelPanel = wheel->Get<Wheel>();
}

void Manager::DestroyGameobj(Handle<Object> object) {
  if (object) object->Destroy();
}

bool Manager::CheckOpenWheelPanel_AuToShow() const {
  return GameConfiguration::Instance().GetTurnTableResidue_Free() > 0 &&
         DaysSince(PlayerConfiguration::Instance().LastCloseTurnTableTime) > 0;
}

bool Manager::isActivityShow() const {
  return mHomePanelControler && mHomePanelControler->mActivityPanel &&
         mHomePanelControler->mActivityPanel->object->IsActive();
}

bool Manager::isNewPlayer() const {
  return (mHomePanelControler && mHomePanelControler->thisNewPlayer) ||
         !GameConfiguration::Instance().GetHaveNewPlayerData();
}

bool Manager::CheckOpen_Panel_AuToShow(Activity_type festival) const {
  const InvitationAction& invitation = InvitationOf(festival);
  const FestivalData& data = *Activity_DataManger::Instance().Festival(festival);
  const int days = DaysSince(PlayerConfiguration::Instance().*invitation.lastShown);
  const bool open = data.GetNowIs_Open();
  // A festival with no check name is due on its open days and the daily limit alone, even when all
  // its groups are finished.
  if (invitation.check.empty()) return open && days > 0;

  int finishGroups = 0, finishPuzzles = 0;
  data.Finish_Info(finishGroups, finishPuzzles);
  const int groups = static_cast<int>(data.Groups().size());
  // The day difference is logged with its sign turned: an invitation last shown yesterday prints
  // -1.
  DeBug_My::Log("{}:diffday:{}  inday:{}  isAllFinish:{} == {}", invitation.check, -days, open, finishGroups, groups);
  // With 4 of 5 groups finished the invitation is still due; with 5 of 5 it is not. A festival
  // whose groups are not there yet counts 0 of 0, which would look finished, so an empty list is
  // let through.
  return open && days > 0 && (finishGroups != groups || groups == 0);
}

bool Manager::CheckOpen_WanShengJie_2021_Panel_AuToShow() const {
  return CheckOpen_Panel_AuToShow(ActivityName_WanShengJie_2021);
}
bool Manager::CheckOpen_ShengDanJie_2021_Panel_AuToShow() const {
  return CheckOpen_Panel_AuToShow(ActivityName_ShengDanJie_2021);
}
bool Manager::CheckOpen_QingRenJie_2022_Panel_AuToShow() const {
  return CheckOpen_Panel_AuToShow(ActivityName_QingRenJie_2022);
}
bool Manager::CheckOpen_ChunJiJieRi_2022_Panel_AuToShow() const {
  return CheckOpen_Panel_AuToShow(ActivityName_ChunJiJieRi_2022);
}

// `finish` runs only when the invitation is passed over. Once ShowInvitation is called the action
// is dropped, and the rest of the queue stays pending.
void Manager::ShowFestival(Activity_type festival, Action finish) {
  if (!CheckOpen_Panel_AuToShow(festival) || isActivityShow()) return finish();
  if (festival == ActivityName_WanShengJie_2021) {
    // Upper case makes "a" and "A" the same test group, which gets no Halloween invitation. Any
    // other value, an empty one included, goes on to the window.
    const std::string test = strings::ToUpper(PlayerConfiguration::Instance().GameActivity_WanShengJie_2021.Get());
    DeBug_My::Log("CanActivity:{}", test);
    if (test == "A") return finish();
  }
  ShowInvitation(festival);
}

void Manager::ShowInvitation(Activity_type festival) {
  const InvitationAction& invitation = InvitationOf(festival);
  const Handle<Object> made = Instantiate(invitation.window, mHomePanelControler->object);
  const Handle<AuToPopup_Windows_Base> window = made ? made->Get<AuToPopup_Windows_Base>() : nullptr;
  // Without a window the time is not stored, so the invitation stays due for a later try.
  // Otherwise it is stored on showing, not on closing as the setting's name suggests, which holds
  // the invitation back for the rest of the day.
  if (!window) return;
  // The window needs its home controller before it appears, because its start button opens the
  // festival page through it.
  window->SetData(this, mHomePanelControler);
  window->ShowWindows();
  (PlayerConfiguration::Instance().*invitation.lastShown).Set(GameTimes::NowText());
}

}  // namespace devava
