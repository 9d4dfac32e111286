#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "model/bg_style_data.h"

namespace devava {

class GameButtonPanel;
class OneSettingBG;

/// The in-game settings panel: the sound switch and a tile for each theme. A tap beside its box closes it.
class SettingGame : public Component {
 public:
  /// Once: builds the tiles, applies the saved theme and closes.
  void SetCtrl(Handle<GameButtonPanel> topBar);
  /// Hangs the box below the settings button, which is at that world position.
  void ShowGameSetting(Vec2 buttonPosition);
  void CloseSetting();

  /// Frames that style's tile and applies it, or the default style when it has no tile. Answers the applied one.
  BGStyleDataPtr ChangeBGStyle(int styleId);

  // For the tiles

  void ThemeButton(int styleId);
  void ReadyShowAD();
  void EndShowAD();

 private:
  void InitSettingPanel();
  void SetSettingHeight(int tileCount);
  /// Shows that many rows of tiles, from the layout's box of one row.
  void ShowRows(int visible);

  Handle<GameButtonPanel> gameButtonPanel;
  Handle<Object> mSettingGroup;
  std::vector<Handle<OneSettingBG>> OneSettingBG_List;
  int rows = 0;
  /// The box's height as laid out, for one row.
  float oneRowHeight = 0;
};

}  // namespace devava
