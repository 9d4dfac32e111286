#pragma once

#include <tsl/ordered_map.h>

#include "engine/core/singleton.h"
#include "settings/themes/change_bg_engine.h"
#include "store/stored_rows.h"

namespace devava {

/// Lists, unlocks and applies the board's background themes.
class BGTheme : public Singleton<BGTheme> {
 public:
  /// The theme that the Spring Festival's chips unlock.
  static constexpr int kSpringStyleID = 7;

  /// New style objects, in the design table's order.
  BGStyleDataList GetBGStyleData_list() const;
  /// The player's rows, by style id.
  tsl::ordered_map<int, BGStyleData_DB> GetBGStyleData_DB_Dict() const;

  /// Works in any scene. `settingRedPoint` (0 or 1) is for the settings button, `themeRedPoint` for the theme's tile.
  void UnLockTheme(int styleId, int settingRedPoint, bool themeRedPoint);
  /// Whether the theme of those chips has been unlocked.
  bool SettingCanShow(UseChipsData::ChipsName_E chip) const;

  /// Both need the play scene. An unknown id applies the default style.
  void ChangeBG(const BGStyleDataPtr& style) { mChangeBGEngine.ChangeBG(style); }
  void ChangeBG(int styleId);

 private:
  ChangeBGEngine mChangeBGEngine;
};

}  // namespace devava
