#include "tests/support/home_steps.h"

namespace devava {
namespace {

struct DeviceLanguage {
  const char* locale;
  /// The gallery tab's label and the daily tab's title.
  const char* galleryTab;
  const char* dailyTitle;
};

/// The game starts in the language of the device: its tabs and titles read in the table that the language chooses.
class DeviceLanguages : public Scenario, public testing::WithParamInterface<DeviceLanguage> {};

TEST_P(DeviceLanguages, TheHomeReadsInTheChosenTable) {
  game.options.locale = GetParam().locale;
  BootToHome(game);
  EXPECT_EQ(game.TextOf("BottomNavigationBar/Gallery/Text"), GetParam().galleryTab);
  OpenHomeTab(game, HomeTabId::Daily);
  game.Wait(0.5s);
  game.Shot(std::string("daily-") + GetParam().locale);
  EXPECT_EQ(game.TextOf("DailyPanel/Title"), GetParam().dailyTitle);
}

constexpr DeviceLanguage kDeviceLanguages[] = {
    {"ja_JP", "ギャラリー", "デイリーパズル"},
    {"ko_KR", "갤러리", "데일리 퍼즐"},
    {"th_TH", "แกลเลอรี", "จิ๊กซอว์ประจำวัน"},
    {"ru_RU", "Галерея", "Ежедневные пазлы"},
    {"uk_UA", "Галерея", "Щоденні пазли"},
    {"vi_VN", "Thư viện", "Tranh ghép hằng ngày"},
    {"pl_PL", "Galeria", "Codzienne puzzle"},
    {"tr_TR", "Galeri", "Günlük yapbozlar"},
    {"fr_FR", "Galerie", "Puzzles quotidiens"},
    {"ms_MY", "Galeri", "Jigsaw harian"},
    // Both written forms of Norwegian read the one Norwegian table.
    {"nb_NO", "Galleri", "Dagens puslespill"},
    {"nn_NO", "Galleri", "Dagens puslespill"},
    // Simplified Chinese reads the one Chinese table, in Traditional characters.
    {"zh_CN", "圖庫", "每日拼圖"},
    {"zh_TW", "圖庫", "每日拼圖"},
    // Hindi devices, and Chinese that names no region, read English.
    {"hi_IN", "Gallery", "Daily Puzzles"},
    {"zh", "Gallery", "Daily Puzzles"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, DeviceLanguages, testing::ValuesIn(kDeviceLanguages), [](const auto& info) {
  std::string name = info.param.locale;
  std::erase(name, '_');
  return name;
});

}  // namespace
}  // namespace devava
