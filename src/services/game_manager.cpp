/*
 * Sets up the app-wide object when it wakes, ties the refresh of the daily list to the day change,
 * and answers questions about the screen fit.
 */
#include "services/game_manager.h"

#include "app/debug_my.h"
#include "app/time_manager.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"

namespace devava {
namespace {

/// An empty internal identifier names no build.
bool IsInternalBuild() {
  const auto internal = platform::AppSettings::Get("internal_app_id");
  return !internal.empty() && platform::AppSettings::Get("app_id") == internal;
}

}  // namespace

void GameManager::OnWake() {
  RegisterInstance();
  TimeManager::Instance()->onDayChange_Pause.Add(
      this, [] { GameConfiguration::Instance().RefreshCacheCategorys_Daily_List(); });
  if (IsInternalBuild()) DeBug_My::ForceShow();
  object->KeepAcrossScenes();
}

const ui::ScreenFit& GameManager::Fit() {
  // The first result is kept for the object's life, so a later change of screen size does not
  // alter the answers.
  if (!fit) fit = ui::ScreenFit::Current();
  return *fit;
}

}  // namespace devava
