// The top bar's settings panel and the background style.
#include "analytics/analytic.h"
#include "board/devava_puzzle_controller.h"
#include "config/player_configuration.h"
#include "engine/render/bitmap.h"
#include "engine/scene/layout.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/top_bar_sprites.h"
#include "model/game_configuration.h"
#include "settings/setting_game.h"

namespace devava {
namespace {

/// A shade of `surface` that reads clearly on it.
Color InkOn(const Color& surface) {
  // The weights are the usual luma ones and add up to 1. A grey of 0.5 is below the limit and
  // gives a light ink of 0.96; a grey of 0.9 is raised to the fourth power, 0.656, and darkened to
  // about 0.25.
  const float brightness = 0.299f * surface.r + 0.587f * surface.g + 0.114f * surface.b;
  if (brightness < 0.55f) return Lerp(surface, kWhite, 0.92f);
  // A pale colour keeps its hue only if it is deepened before it is darkened.
  return Lerp(surface * surface * surface * surface, kBlack, 0.62f);
}

}  // namespace

void GameButtonPanel::CreateSettings() {
  settings = Instantiate<SettingGame>("Prefabs/GameScene/GameSetting", object->Parent());
  settings->SetCtrl(this);
}

void GameButtonPanel::ShowGameSetting(bool open) {
  if (!UICanClick()) return;
  if (!settings) CreateSettings();
  if (!open) {
    settings->CloseSetting();
    return;
  }
  settings->object->SetActive(true);
  // Cleared before the next call, which reads the stored value to decide whether the dot shows.
  PlayerConfiguration::Instance().GameSettingShowRedPoint.Set(0);
  ShowSettingRedPoint();
  settings->ShowGameSetting(settingsButton->object->Position());
  ShowGameSetting_image(true);
}

void GameButtonPanel::ShowGameSetting_image(bool willShow) { settingsIcon->sprite = top_bar::kSettings.When(willShow); }

void GameButtonPanel::ShowSettingRedPoint() {
  settingsIcon->Child("changeBGReadPointImage")
      ->SetActive(PlayerConfiguration::Instance().GameSettingShowRedPoint.Get() != 0);
}

void GameButtonPanel::SoundOnOff(bool isOn) {
  PlayerConfiguration::Instance().SoundOnOff.Set(isOn ? 1 : 0);
  Analytic::Game_Sound(isOn, "game");
}

void GameButtonPanel::SetNowBGStyle(std::string styleId) {
  BGStyle = std::move(styleId);
  RefreshUI();
}

void GameButtonPanel::RefreshUI() {
  for (const BGStyleDataPtr& style : GameConfiguration::Instance().GetStyleData()) {
    // Ids are compared as text, so "2" matches style 2 but "02" matches none. BGStyle keeps an
    // unmatched id, though it is not stored in the player's configuration.
    if (std::to_string(style->StyleID) == BGStyle) ShowBG(*style);
  }
}

void GameButtonPanel::ShowBG(const BGStyleData& style) {
  // Stored before the settings panel and the board are told, so that either finds the new id if it
  // reads the configuration. Without a style from the panel the bar keeps its colours, but the
  // board is still told.
  PlayerConfiguration::Instance().GameBackGroundStyleID.Set(BGStyle);
  if (const BGStyleDataPtr shown = settings ? settings->ChangeBGStyle(style.StyleID) : nullptr) MatchBarTo(*shown);
  board->ChangeStyle();
}

// The bar is of the tray's colour, so that the two frame the board alike.
void GameButtonPanel::MatchBarTo(const BGStyleData& style) {
  const Bitmap tray = style.DownListTexture->Pixels();
  if (tray.IsEmpty()) return;
  // One sample from the middle of the tray stands for all of it, made opaque so that the bar is
  // too.
  const Color surface = tray.Sample(0.5f, 0.5f).WithAlpha(1);
  Child<ui::Image>("TopButton")->color = surface;
  for (const auto& icon : {backButton->Child<ui::Image>("backImage"), preview.icon, edgeIcon, tip.icon, settingsIcon}) {
    icon->color = InkOn(surface);
  }
}

}  // namespace devava
