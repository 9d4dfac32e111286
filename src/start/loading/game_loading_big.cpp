/*
 * Drives the loading overlay of a game while its picture is fetched. Showing a picture starts two
 * independent waits: after 2 seconds the player may leave for home, after 15 a retry is offered.
 * The arrival of the image sets a flag that the retry offer checks, so a wait that ends later
 * offers nothing.
 */
#include "start/loading/game_loading_big.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "catalogue/client/httpdata.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "model/game_configuration.h"

namespace devava {

void GameLoadingBig::OnWake() {
  Child<ui::Button>("CloseButton")->onClick.Set(this, [this] { JumpHome(); });
  Child("CloseButton")->SetActive(false);
  SetAnimation(false);
  ShowReTry(false);
}

void GameLoadingBig::SetShowBigData(const std::string& sid, Action fetchAgain) {
  const PuzzleInfoPtr picture = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
  // An unknown sid is only logged; the overlay still opens, with no new texture and no mystery
  // cover.
  if (!picture) DeBug_My::LogError("GameLoadingBig: the picture {} is not in the catalogue", sid);
  LoadingBig::SetShowBigData(picture, picture ? picture->thumbnail : Texture());

  RetryButton()->onClick.Set(this, [this] { Retry(); });
  RetryButton()->onClick.Add(std::move(fetchAgain));
  StartRoutine(CanExit());
  StartRoutine(StartShowRetry());
}

void GameLoadingBig::AlreadyGetImage() {
  alreadygetimage = true;
  ShowReTry(false);
}

void GameLoadingBig::SetAnimation(bool show) {
  RetryButton()->Child("Retryanimation")->SetActive(show);
  RetryButton()->Child("RetryText")->SetActive(!show);
}

Routine GameLoadingBig::CanExit() {
  co_await Seconds(2);
  Child("CloseButton")->SetActive(true);
}

Routine GameLoadingBig::StartShowRetry() {
  // AlreadyGetImage does not cancel this wait; ShowReTry(true) then gets failed = true && !true =
  // false, and the button stays off.
  co_await Seconds(15);
  SetAnimation(false);
  ShowReTry(true);
}

void GameLoadingBig::ShowReTry(bool offerRetry) {
  const bool failed = offerRetry && !alreadygetimage;
  Child("NoNet_Game")->SetActive(failed);
  Child("ConnectionText")->SetActive(!failed);
  RetryButton()->interactable = failed;
  RetryButton()->Child<ui::Image>(".")->sprite =
      resources::LoadSprite(failed ? "UITexture/Home/All/Blue_Kuang500_100" : "UITexture/Home/All/Gray_Kuang500_100");
  // The exchange is reached only on a failure and returns the old flag, so once it is set, later
  // failures are not reported.
  if (failed && !std::exchange(firstGameLoadFail, true)) Analytic::GameLoadFail();
}

void GameLoadingBig::Retry() {
  const bool online = httpdata::IsNetwork();
  ShowReTry(online);
  SetAnimation(!online);
  StartRoutine(StartShowRetry());
}

void GameLoadingBig::JumpHome() {
  Analytic::GameLoadClose(Clock::Steady() - StartInterTime);
  SceneUtils::JumpSceneAync(SceneUtils::Home);
  SceneUtils::AllowSceneActive();
}

}  // namespace devava
