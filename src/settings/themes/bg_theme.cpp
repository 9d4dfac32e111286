/*
 * Passes theme reads and unlocks on to GameConfiguration and applies a style through the engine
 * member. It keeps no list of its own, so each call asks for the data again.
 */
#include "settings/themes/bg_theme.h"

#include "model/game_configuration.h"

namespace devava {

BGStyleDataList BGTheme::GetBGStyleData_list() const { return GameConfiguration::Instance().GetStyleData(); }

tsl::ordered_map<int, BGStyleData_DB> BGTheme::GetBGStyleData_DB_Dict() const {
  return GameConfiguration::Instance().GetStyleDataDict_DB();
}

void BGTheme::UnLockTheme(int styleId, int settingRedPoint, bool themeRedPoint) {
  GameConfiguration::Instance().UnLockStyle(styleId, settingRedPoint, themeRedPoint);
}

bool BGTheme::SettingCanShow(UseChipsData::ChipsName_E chip) const {
  // Other chips answer false before the rows are fetched.
  if (chip != UseChipsData::ChipsName_E::ChunJiJieRi_Chip) return false;
  const auto rows = GetBGStyleData_DB_Dict();
  const auto row = rows.find(kSpringStyleID);
  // A missing row counts as locked, and so does a stored text other than "1".
  return row != rows.end() && row->second.AlreadyUnLock == "1";
}

void BGTheme::ChangeBG(int styleId) {
  const BGStyleDataList styles = GetBGStyleData_list();
  const auto found = std::ranges::find_if(styles, [&](const auto& style) { return style->StyleID == styleId; });
  ChangeBG(found != styles.end() ? *found : GameConfiguration::Instance().GetStyleData_OneStyle("1"));
}

}  // namespace devava
