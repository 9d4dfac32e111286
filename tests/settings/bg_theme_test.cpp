#include "settings/themes/bg_theme.h"

#include "config/player_configuration.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using Chip = UseChipsData::ChipsName_E;

class ThemeService : public EngineTest {
 protected:
  ThemeService() { DevavaDatabase::Instance().CreateTables(DatabaseFile::GameCache); }

  static std::string Row(int styleId) {
    // Kept in a local because the iterator found below points into it.
    const auto rows = BGTheme::Instance().GetBGStyleData_DB_Dict();
    const auto row = rows.find(styleId);
    if (row == rows.end()) return "none";
    const BGStyleData_DB& flags = row->second;
    return fmt::format("ad {} dot {} collect {} unlocked {}", flags.NeedAD, flags.NeedReadPoint, flags.NeedCollect,
                       flags.AlreadyUnLock);
  }
  static int SettingRedPoint() { return PlayerConfiguration::Instance().GameSettingShowRedPoint.Get(); }
};

TEST_F(ThemeService, AnUnlockWritesTheRowAndBothRedPoints) {
  struct Case {
    int styleId;
    int settingRedPoint;
    bool themeRedPoint;
    std::string row;
  };
  // Unlocking style 7 a second time is allowed and changes just the setting's red point. Style 4
  // is unlocked without a dot of its own. Style 99 has no row and gets none, yet the setting's red
  // point is still written.
  const Case cases[] = {
      {7, 1, true, "ad 0 dot 1 collect ChunJiJieRi_Chip unlocked 1"},
      {7, 0, true, "ad 0 dot 1 collect ChunJiJieRi_Chip unlocked 1"},
      {4, 1, false, "ad 0 dot 0 collect 0 unlocked 1"},
      {99, 1, true, "none"},
  };
  GameConfiguration::Instance().CheckStyleData();
  for (const Case& unlock : cases) {
    SCOPED_TRACE(fmt::format("style {} with {}", unlock.styleId, unlock.settingRedPoint));
    // Starts from the opposite value, 0 when 1 is expected, so the check below cannot pass unless
    // UnLockTheme wrote it.
    PlayerConfiguration::Instance().GameSettingShowRedPoint.Set(1 - unlock.settingRedPoint);
    BGTheme::Instance().UnLockTheme(unlock.styleId, unlock.settingRedPoint, unlock.themeRedPoint);
    EXPECT_EQ(Row(unlock.styleId), unlock.row);
    EXPECT_EQ(SettingRedPoint(), unlock.settingRedPoint);
  }
}

TEST_F(ThemeService, TheChipsThemeCanShowOnceItIsUnlocked) {
  EXPECT_FALSE(BGTheme::Instance().SettingCanShow(Chip::ChunJiJieRi_Chip)) << "no row yet";
  GameConfiguration::Instance().CheckStyleData();
  EXPECT_FALSE(BGTheme::Instance().SettingCanShow(Chip::ChunJiJieRi_Chip)) << "a row, still locked";
  // The row alone is not enough: the theme can show only when its row exists and is unlocked.
  BGTheme::Instance().UnLockTheme(BGTheme::kSpringStyleID, 1, true);
  EXPECT_TRUE(BGTheme::Instance().SettingCanShow(Chip::ChunJiJieRi_Chip));
  EXPECT_FALSE(BGTheme::Instance().SettingCanShow(Chip::Max)) << "only the Spring chips have a theme";
}

TEST_F(ThemeService, EveryStyleIsBuiltAnewWithAllItsPictures) {
  const BGStyleDataList styles = BGTheme::Instance().GetBGStyleData_list();
  // Stops the test here if the list is short, as front() and [0] need an element.
  ASSERT_GE(styles.size(), 7u);
  EXPECT_EQ(styles.front()->StyleID, 1);
  // Compares the pointers, not the contents: a caller may change its list without touching another
  // caller's.
  EXPECT_NE(styles[0], BGTheme::Instance().GetBGStyleData_list()[0]) << "every list is built anew";
  for (const BGStyleDataPtr& style : styles) {
    for (const StyleTexture* texture :
         {&style->SettingTexture, &style->BGTexture, &style->GridTexture, &style->DownListTexture,
          &style->TapToRoutateTexture, &style->PreviewBGTexture}) {
      EXPECT_TRUE(*texture) << style->StyleID;
    }
  }
}

}  // namespace
}  // namespace devava
