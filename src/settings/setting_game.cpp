/*
 * Runs the in-game settings box, with its sound toggle and its grid of background themes. SetCtrl
 * must come first: it stores the top bar and the box that other methods use, builds the tiles and
 * leaves the box closed. ShowGameSetting places the box and fits its visible rows to the screen
 * each time. The top bar holds the current style; ThemeButton hands it a new one, and
 * ChangeBGStyle marks the tile and changes the background.
 */
#include "settings/setting_game.h"

#include <algorithm>
#include <cmath>

#include "analytics/analytic.h"
#include "config/player_configuration.h"
#include "engine/core/enum_names.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game_screen/game_button_panel.h"
#include "model/game_configuration.h"
#include "settings/themes/bg_theme.h"
#include "settings/themes/one_setting_bg.h"
#include "ui_kit/fits_room.h"
#include "ui_kit/slider_toggle.h"

namespace devava {
namespace {

constexpr Vec2 kBelowButton{0, -90};
constexpr int kMostRowsShown = 4;
/// Kept between the box and the banner.
constexpr float kMargin = 36;

/// The chips' theme is listed only once it has been won.
bool CanShow(const BGStyleData& style) {
  constexpr auto kChip = UseChipsData::ChipsName_E::ChunJiJieRi_Chip;
  return style.NeedCollect != EnumName(kChip) || BGTheme::Instance().SettingCanShow(kChip);
}

}  // namespace

void SettingGame::SetCtrl(Handle<GameButtonPanel> topBar) {
  gameButtonPanel = topBar;
  Child<ui::Button>(".")->onClick.Add(this, [this] { CloseSetting(); });
  mSettingGroup = Child("GameSettingImage");
  InitSettingPanel();

  const auto soundToggle = mSettingGroup->Child<SliderToggle>("soundimage/Sound/SoundToggle");
  soundToggle->onToggleChange = {topBar, [topBar](bool isOn) { topBar->SoundOnOff(isOn); }};
  soundToggle->ToggleIsOn_NotIfty(PlayerConfiguration::Instance().SoundOnOff.Get() == 1);
  CloseSetting();
}

void SettingGame::InitSettingPanel() {
  const Handle<Object> pattern = mSettingGroup->Child("line/ScrollView/Viewport/Content/SettingBG");
  pattern->SetActive(false);
  // A copy, which hides the member `rows` in this method. try_emplace below keeps a stored row,
  // and otherwise adds one with just the identifier to the copy alone.
  auto rows = BGTheme::Instance().GetBGStyleData_DB_Dict();
  for (const BGStyleDataPtr& style : BGTheme::Instance().GetBGStyleData_list()) {
    if (!CanShow(*style)) continue;
    const auto tile = pattern->Clone(pattern->Parent())->Child<OneSettingBG>(".");
    tile->object->SetActive(true);
    // Without a stored row, the tile stays as the layout draws it.
    tile->SetmBGStyleData(style,
                          rows.try_emplace(style->StyleID, BGStyleData_DB{.StyleID = style->StyleID}).first->second);
    tile->SetmControl(this);
    OneSettingBG_List.push_back(tile);
  }
  SetSettingHeight(std::ssize(OneSettingBG_List));
  gameButtonPanel->SetNowBGStyle(PlayerConfiguration::Instance().GameBackGroundStyleID.Get());
}

// The box is laid out for one row of two tiles.
void SettingGame::SetSettingHeight(int tileCount) {
  // Read before ShowRows changes the height; a second call could take a grown box for a single
  // row.
  oneRowHeight = mSettingGroup->Height();
  // Rounds up: 5 tiles make 3 rows, and 9 make 5, of which 4 are shown.
  rows = (tileCount + 1) / 2;
  ShowRows(std::min(rows, kMostRowsShown));
}

void SettingGame::ShowRows(int visible) {
  const auto list = mSettingGroup->Child<ui::ScrollView>("line/ScrollView");
  const auto grid = list->Child<ui::GridLayout>("Viewport/Content");
  const float pitch = grid->cellSize.y + grid->spacing.y;
  // With a one-row height of 300 and a pitch of 200, 3 visible rows make the box 700 high.
  mSettingGroup->SetHeight(oneRowHeight + (visible - 1) * pitch);
  list->object->SetOffsetMin({list->object->OffsetMin().x, -(visible * pitch + grid->padding.top)});
  list->vertical = rows > visible;
}

void SettingGame::ShowGameSetting(Vec2 buttonPosition) {
  Analytic::Game_theme_pv();
  // Moved first, because the room is measured from the box's top edge in its new place.
  mSettingGroup->SetPosition(buttonPosition + kBelowButton);
  // The box hangs from the button; on a short screen it shows the rows that fit above the banner, and scrolls.
  const auto grid = mSettingGroup->Child<ui::GridLayout>("line/ScrollView/Viewport/Content");
  const float pitch = grid->cellSize.y + grid->spacing.y;
  // Turns the world distance below into the box's own units, in which the heights are given.
  const float unit = mSettingGroup->WorldScale().y;
  const float room = (mSettingGroup->WorldBounds().max.y - DialogRoom(*mSettingGroup, kMargin).min.y) / unit;
  // The first row is taken as given, and floor counts the whole rows beyond it: room 750, height
  // 300 and pitch 200 give 1 + 2 = 3. The call below raises a result under 1 to 1.
  const int fit = 1 + static_cast<int>(std::floor((room - oneRowHeight) / pitch));
  ShowRows(std::min({rows, kMostRowsShown, std::max(fit, 1)}));
}

void SettingGame::CloseSetting() {
  gameButtonPanel->ShowGameSetting_image(false);
  object->SetActive(false);
}

void SettingGame::ThemeButton(int styleId) {
  // Choosing the current theme again neither sets nor reports it.
  if (std::to_string(styleId) == gameButtonPanel->NowBGStyle()) return;
  gameButtonPanel->SetNowBGStyle(std::to_string(styleId));
  Analytic::Game_Theme(styleId, "setting");
}

BGStyleDataPtr SettingGame::ChangeBGStyle(int styleId) {
  BGStyleDataPtr style;
  // The loop does not stop at the match, so that the edge is taken off the other tiles too.
  for (const Handle<OneSettingBG>& tile : OneSettingBG_List) {
    const bool chosen = tile->GetBGStyleData()->StyleID == styleId;
    tile->ShowEdge(chosen);
    if (chosen) style = tile->GetBGStyleData();
  }
  // A style without a tile, such as one that CanShow left out, falls back to style "1".
  if (!style) style = GameConfiguration::Instance().GetStyleData_OneStyle("1");
  BGTheme::Instance().ChangeBG(style);
  return style;
}

void SettingGame::ReadyShowAD() { gameButtonPanel->ReadyShowAD(); }

void SettingGame::EndShowAD() { gameButtonPanel->EndShowAD(); }

}  // namespace devava
