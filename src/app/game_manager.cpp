/*
 * Prepares the app-wide object on waking and works out how the design fits the screen. Waking ties
 * the refresh of the daily list to the day change and turns on the log's chatter in an internal
 * build.
 */
#include "app/game_manager.h"

#include "app/debug_my.h"
#include "app/time_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"

namespace devava {
namespace {

constexpr float kDesignWidth = Screen::kDesignWidth;

/// An empty internal identifier names no build.
bool IsInternalBuild() {
  const auto internal = platform::AppSettings::Get("internal_app_id");
  return !internal.empty() && platform::AppSettings::Get("app_id") == internal;
}

}  // namespace

ScreenFit ScreenFit::Of(Vec2 screen) {
  const Vec2 size = screen / ui::Canvas::WholeScale(screen, Screen::kDesignSize);
  // A width within rounding of the design's is the design's.
  return {size.x > kDesignWidth + 1e-3f, size};
}

void GameManager::OnWake() {
  RegisterInstance();
  // `TimeManager` clears its events when it wakes, so waking after this point would lose the
  // handler.
  TimeManager::Instance()->onDayChange_Pause.Add(
      this, [] { GameConfiguration::Instance().RefreshCacheCategorys_Daily_List(); });
  if (IsInternalBuild()) DeBug_My::ForceShow();
  object->KeepAcrossScenes();
}

const ScreenFit& GameManager::Fit() {
  if (!fit) fit = ScreenFit::Of(Screen::Size());
  return *fit;
}

}  // namespace devava
