/*
 * Builds the settings rows that let one carousel page serve three festivals. Each row is a
 * function-local static, made on the first call and handed out by const reference afterwards. A
 * row holds no live values: the ids and the animated count are pointers to members, and the
 * festival data is a function pointer, so a reader must bring the ServerIds or PlayerConfiguration
 * object, or make the call, to get a value. The initialisers must keep the order in which the
 * struct declares its fields, and a field left out would compile and become false, zero or empty.
 */
#include "events/heng/heng_festival.h"

#include "config/ledger_reasons.h"

namespace devava {
namespace {

// These wrappers give three singletons of different types the one signature that the data field
// accepts. Storing the function also means that building a row does not touch the singleton;
// Instance() runs when a reader calls data().
const FestivalData& SpringData() { return ChunJiJieRi_2022_Data::Instance(); }
const FestivalData& ValentineData() { return QingRenJie_2022_Data::Instance(); }
const FestivalData& ChristmasData() { return ShengDanJie_2021_Data::Instance(); }

// The Spring and Valentine rows share this template and differ in the chest picture they put on
// it. Christmas names its own template and leaves overlayChest empty.
constexpr std::string_view kSharedOverlay = "Prefabs/Activity/ActivityPrefabs/All/JieRiBaoXiang_Panel";

}  // namespace

// With quickRefetch, the step n = 3 waits 2 seconds, where the other rows wait 8. A chest reads as
// point, reward, number: with three finished groups the chests at points 1 and 3 are available,
// showing rewards 0 and 1, while the one at 5 is not. The milestones 2 and 4 fill the gaps between
// the chests and carry no reward.
const HengFestival& HengFestival::Spring() {
  // Initialised once, even when first calls overlap on several threads, so later calls only return
  // the same object.
  static const HengFestival row{
      .festival = Activity_type::ActivityName_ChunJiJieRi_2022,
      .data = SpringData,
      .groupId = &ServerIds::Activity_ChunJiJieRi_2022_GID,
      .rewardTagId = &ServerIds::ActivityReward_ChunJiJieRi_2022_TagID,
      .animatedCount = &PlayerConfiguration::ChunJiJieRiDongHuaFinish2022,
      .cardTemplate = "Prefabs/Activity/ActivityPrefabs/ChunJiJieRi/2022/OneTagItem_ChunJiJieRi",
      .gridPath = "Activity_ChunJiJieRi_Heng_One_Selection",
      .noNetPath = "ChunJiJieRi_NoNet",
      .thisName = "ChunJiJieRi_Heng_Activity",
      .refetchLabel = "Get ChunJiJieRi_Heng_Activity Info",
      .quickRefetch = true,
      .refetchUntilGroups = true,
      .hasCollect = true,
      .playPrevious = true,
      .hintIsGroupId = false,
      .gridReportsListView = false,
      .pageReportsChests = true,
      .logsShrunkCount = true,
      .startSprite = "",
      .aheadSprite = "UITexture/Home/Activity/ChunJiJieRi_2022/start_No",
      .reachedSprite = "UITexture/Home/Activity/ChunJiJieRi_2022/Start_Yes",
      .closedSprite = "UITexture/Home/Activity/ChunJiJieRi_2022/JieRi_LiHe_Xiao_Guan",
      .openSprite = "UITexture/Home/Activity/ChunJiJieRi_2022/JieRi_LiHe_Xiao_Kai",
      .milestones = {2, 4},
      .chests = {{1, 0, 1}, {3, 1, 2}, {5, 2, 3}},
      .fillInset = 10,
      .glow = true,
      .themeGift = true,
      .chestLabel = "ChunJiJieRi_Heng_Activity {0} ClickBox",
      .chestRetryLabel = "ChunJiJieRi_Heng_Activity PlayAnimation ClickBox",
      .rewardSource = reasons::kChunJiJieRi_Heng_Activity,
      .overlayTemplate = kSharedOverlay,
      .overlayChest = "UITexture/Home/Activity/ChunJiJieRi_2022/GiftImage",
      .prefetchGidLabel = "ChunJiJieRi_Heng_Activity GetRewardImage Gid",
      .prefetchTagLabel = "ChunJiJieRi_Heng_Activity GetRewardImage Tagid",
      .prefetchPictureLabel = "ChunJiJieRi_Heng_Activity GetRewardImage PuzzleInfo",
  };
  return row;
}

// Bar points and chests match Spring, but the behaviour does not. With refetchUntilGroups off, any
// reply ends the refetch, even one without groups. With pageReportsChests off, the chest events go
// out each time a chest is drawn.
const HengFestival& HengFestival::Valentine() {
  static const HengFestival row{
      .festival = Activity_type::ActivityName_QingRenJie_2022,
      .data = ValentineData,
      .groupId = &ServerIds::Activity_QingRenJie_2022_GID,
      .rewardTagId = &ServerIds::ActivityReward_QingRenJie_2022_TagID,
      .animatedCount = &PlayerConfiguration::QingRenJieDongHuaFinish2022,
      .cardTemplate = "Prefabs/Activity/ActivityPrefabs/QingRenJie/2021/OneTagItem_QingRenJie",
      .gridPath = "Activity_QingRenJie_Heng_One_Selection",
      .noNetPath = "QingRenJie_NoNet",
      .thisName = "QingRenJie_Heng_Activity",
      .refetchLabel = "GetQingRenJie_Heng_ActivityInfo",
      .quickRefetch = false,
      .refetchUntilGroups = false,
      .hasCollect = false,
      .playPrevious = true,
      .hintIsGroupId = false,
      .gridReportsListView = false,
      .pageReportsChests = false,
      .logsShrunkCount = false,
      .startSprite = "",
      .aheadSprite = "UITexture/Home/Activity/QingRenJie_2022/start_No",
      .reachedSprite = "UITexture/Home/Activity/QingRenJie_2022/Start_Yes",
      .closedSprite = "UITexture/Home/Activity/QingRenJie_2022/JieRi_LiHe_Xiao_Guan",
      .openSprite = "UITexture/Home/Activity/QingRenJie_2022/JieRi_LiHe_Xiao_Kai",
      .milestones = {2, 4},
      .chests = {{1, 0, 1}, {3, 1, 2}, {5, 2, 3}},
      .fillInset = 10,
      .glow = true,
      .themeGift = false,
      .chestLabel = "QingRenJie_2022_Activity {0} ClickBox",
      .chestRetryLabel = "QingRenJie_2022_Activity PlayAnimation ClickBox",
      .rewardSource = reasons::kActivity_QingRenJie_2022,
      .overlayTemplate = kSharedOverlay,
      .overlayChest = "UITexture/Home/Activity/QingRenJie_2022/GiftImage",
      .prefetchGidLabel = "QingRenJie_2022_Activity GetRewardImage Gid",
      .prefetchTagLabel = "QingRenJie_2022_Activity GetRewardImage Tagid",
      .prefetchPictureLabel = "QingRenJie_2022_Activity GetRewardImage PuzzleInfo",
  };
  return row;
}

// The card template is empty because ShengDanJie_SelectCategroy_2021 passes its own to Create. The
// bar has two chests, so numbers and points pair differently here: three finished groups make
// chest number 1 available, which sits at point 1 in the other rows, and number 2 needs five. With
// hintIsGroupId on, a hint must be a group's server id to open that group.
const HengFestival& HengFestival::Christmas() {
  static const HengFestival row{
      .festival = Activity_type::ActivityName_ShengDanJie_2021,
      .data = ChristmasData,
      .groupId = &ServerIds::Activity_ShengDanJie_2021_GID,
      .rewardTagId = &ServerIds::ActivityReward_ShengDanJie_2021_TagID,
      .animatedCount = &PlayerConfiguration::ShengDanJieDongHuaFinish2021,
      .cardTemplate = "",
      .gridPath = "ActivityShengDanJie_Heng_One_Selection",
      .noNetPath = "ShengDanJie_NoNet",
      .thisName = "ShengDanJie_Heng_2021_Activity",
      .refetchLabel = "GetShengDanJie_Heng_ActivityInfo",
      .quickRefetch = false,
      .refetchUntilGroups = false,
      .hasCollect = false,
      .playPrevious = false,
      .hintIsGroupId = true,
      .gridReportsListView = true,
      .pageReportsChests = false,
      .logsShrunkCount = false,
      .startSprite = "UITexture/Home/Activity/ShengDanJie_2021/Heng/ZhiShiPai",
      .aheadSprite = "UITexture/Home/Activity/ShengDanJie_2021/Heng/start_No",
      .reachedSprite = "UITexture/Home/Activity/ShengDanJie_2021/Heng/Start_Yes",
      .closedSprite = "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Guan",
      .openSprite = "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Kai",
      .milestones = {1, 2, 4},
      .chests = {{3, 0, 1}, {5, 1, 2}},
      .fillInset = 0,
      .glow = false,
      .themeGift = false,
      .chestLabel = "ShengDanJie_Heng_2021_Activity {0} ClickBox",
      .chestRetryLabel = "ShengDanJie_Heng_2021_Activity PlayAnimation ClickBox",
      .rewardSource = reasons::kActivity_ShengDan_2021,
      .overlayTemplate = "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/All/ShengDanJieBaoXiang_Panel",
      .overlayChest = "",
      .prefetchGidLabel = "ShengDanJie_Shu_2021_Activity GetRewardImage Gid",
      .prefetchTagLabel = "ShengDanJie_Shu_2021_Activity GetRewardImage Tagid",
      .prefetchPictureLabel = "ShengDanJie_Heng_2021_Activity GetRewardImage PuzzleInfo",
  };
  return row;
}

}  // namespace devava
