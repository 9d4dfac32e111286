#pragma once

#include <array>

namespace devava {

/// Which group or tag of the catalogue server serves which screen. Read them from the client, which knows the server
/// in use: `httpdata::Instance().HomeGid`. What a server lacks has the id 0.
struct ServerIds {
  int HomeGid = 0;
  int HomeMain_Tagid = 0;
  /// The group of the category browser.
  int CateoirGid = 0;
  /// The pictures that the daily wheel gives.
  int WheelRewardTagID = 0;
  int MysteriousTagID = 0;
  int SelectionGid = 0;
  int DailyGid = 0;
  int BannerGID = 0;
  /// The tag whose items are banners rather than pictures.
  int BannerTagID = 0;

  int Activity_WanShengJie_2021_GID = 0;
  int Activity_ShengDanJie_2021_GID = 0;
  int Activity_QingRenJie_2022_GID = 0;
  int Activity_ChunJiJieRi_2022_GID = 0;

  /// The group of the festivals' reward tags.
  int ActivityRewardGid = 0;
  int ActivityReward_ShengDanJie_2021_TagID = 0;
  int ActivityReward_QingRenJie_2022_TagID = 0;
  int ActivityReward_ChunJiJieRi_2022_TagID = 0;

  std::array<int, 4> ActivityGids = {Activity_WanShengJie_2021_GID, Activity_ShengDanJie_2021_GID,
                                     Activity_QingRenJie_2022_GID, Activity_ChunJiJieRi_2022_GID};
};

inline constexpr ServerIds kProductionIds{
    .HomeGid = 236,
    .HomeMain_Tagid = 242,
    .CateoirGid = 238,
    .WheelRewardTagID = 262,
    .MysteriousTagID = 304,
    .SelectionGid = 266,
    .DailyGid = 264,
    .BannerGID = 300,
    .BannerTagID = 302,
    .Activity_WanShengJie_2021_GID = 310,
    .Activity_ShengDanJie_2021_GID = 350,
    .Activity_QingRenJie_2022_GID = 362,
    .Activity_ChunJiJieRi_2022_GID = 390,
    .ActivityRewardGid = 322,
    .ActivityReward_ShengDanJie_2021_TagID = 324,
    .ActivityReward_QingRenJie_2022_TagID = 388,
    .ActivityReward_ChunJiJieRi_2022_TagID = 404,
};

inline constexpr ServerIds kTestIds{
    .HomeGid = 237,
    .HomeMain_Tagid = 236,
    .CateoirGid = 238,
    .WheelRewardTagID = 248,
    .MysteriousTagID = 258,
    .SelectionGid = 252,
    .DailyGid = 249,
    .BannerGID = 260,
    .BannerTagID = 259,
};

}  // namespace devava
