// The ways out of the win scene.

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "engine/scene/layout.h"
#include "model/game_configuration.h"
#include "rewards/coins/earn_free_coins_panel.h"
#include "rewards/coins/win_unlock_panel.h"
#include "rewards/win/win_scene_script.h"
#include "services/ad_manager.h"

namespace devava {
namespace {

/// Where the home screen was left, marked as reached from a win.
FromJumpSceneData ReturnPoint() {
  // The record is a copy, so marking it does not change the one that SceneUtils holds. If there is
  // none, a default record is marked instead.
  const auto last = SceneUtils::LastScenedata();
  FromJumpSceneData record = last ? *last : FromJumpSceneData();
  record.FromPageScene = FromJumpSceneData::WinGame;
  return record;
}

}  // namespace

void WinSceneScript::ClickClose() {
  if (leaving) return;
  Analytic::GameWin_Close();
  ShowWinAd(SceneUtils::Home, ReturnPoint());
}

// Opens the picture of a card, by its zero-based index. A picture with a saved game goes straight
// to its play scene; any other goes to the home screen, which is asked for the difficulty
// selection.
void WinSceneScript::NextPuzzle(int index) {
  if (leaving) return;
  auto& origin = AnalyticSceneData::Instance();
  origin.FromData = AnalyticSceneData::From_Next;
  if (index < 0 || index >= std::ssize(mPuzzleInfos)) {
    return DeBug_My::LogError("NextPuzzle  mPuzzleInfos.count:{}  _isLeft:{}", mPuzzleInfos.size(), index);
  }
  const PuzzleInfoPtr next = mPuzzleInfos[index];
  // An empty slot, or a picture whose thumbnail is not there, ignores the tap. `leaving` is still
  // unset, so a later tap can succeed.
  if (!next || !next->thumbnail) return;

  auto& game = GameConfiguration::Instance();
  const std::string& sid = next->PuzzleSid;
  const bool daily = game.GetOneIsDaily(sid);
  const bool festival = game.GetOneIsActivity_AllActivity(sid);
  // A picture that is both festival and daily counts as festival, here and in gameReferrer below.
  // The reported place starts at 1, so index 0 is sent as 1.
  Analytic::Recommend_Click(festival ? "event" : daily ? "daily" : "normal", sid, index + 1);

  FromJumpSceneData record = ReturnPoint();
  if (const auto saved = game.GetOneBuildingPuzzleInfo(sid)) {
    game.SetNowPlayGameInfo(saved);
    ShowWinAd(SceneUtils::PlaySceneOf(saved->gameMode), record);
    origin.TypeData = AnalyticSceneData::Type_Continue;
    return;
  }
  // The won game is still the current one up to here; it is cleared before the new picture is
  // chosen.
  game.ClearNowPlayGameInfo();
  game.chooseMapname = sid;
  game.gameReferrer = festival ? GameReferrer::ACTIVITY : daily ? GameReferrer::EVERYDAY : GameReferrer::NORMAL;
  record.ShowDifficultySelection = true;
  record.doAimation = FromJumpSceneData::NoAnimation;
  ShowWinAd(SceneUtils::Home, record);
  origin.TypeData = AnalyticSceneData::Type_new;
}

void WinSceneScript::ShowUnLock(const std::string& sid, Handle<Item_View> card) {
  if (leaving) return;
  // The dialog and its free-coins panel are made at the first request and reused for later cards.
  if (!_unlockthePuzzlePanel) {
    _unlockthePuzzlePanel = Instantiate<WinUnLockPanel>("Prefabs/HomeScene/Win_UnlockthePuzzlePanel", object);
    // The free-coins panel lies over the dialog; whatever it pays or however it closes, the dialog's balance follows.
    const auto earn = Instantiate<WinEarnFreePanel>(WinEarnFreePanel::kTemplate, object);
    earn->object->SetSiblingIndex(_unlockthePuzzlePanel->object->SiblingIndex() + 1);
    const Action refresh{this, [this] { _unlockthePuzzlePanel->RefreshUnLockCoin(); }};
    earn->SetData(refresh, refresh);
    earn->HideEarnCoins(false);
    _unlockthePuzzlePanel->SetEarnPanel(earn);
  }
  _unlockthePuzzlePanel->ShowUnLockPanel(sid, card);
}

// Setting `leaving` first makes further taps on the close button, the cards and the unlock dialog
// do nothing while an ad runs. The jump happens whether the ad was shown, failed or could not be
// asked for, so the player is not held here. `scene` is kept as a view until then, so its text
// must outlive the ad.
void WinSceneScript::ShowWinAd(std::string_view scene, const FromJumpSceneData& record) {
  leaving = true;
  const auto jump = [scene, record] {
    SceneUtils::JumpSceneAync(scene, record);
    SceneUtils::AllowSceneActive();
  };
  if (!ADManager::CanShowInterstitalAd()) return jump();
  try {
    ADManager::ShowInterstitial("interstitial_gamewin", {this, [jump](bool, ADManager::FailReason) { jump(); }});
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    jump();
  }
}

}  // namespace devava
