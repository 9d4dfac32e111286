#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/jie_ri_data.h"

namespace devava {

/// The festival registry: which festival is open, and for any festival its membership, progress, completion and next
/// puzzle. A festival is named by its `Activity_type`; `None`, `Max` and other values select nothing.
class Activity_DataManger : public Singleton<Activity_DataManger> {
 public:
  /// The text of a value's name is its festival page's name: "ActivityName_ChunJiJieRi_2022".
  enum class Activity_type {
    None,
    ActivityName_WanShengJie_2021,
    ActivityName_ShengDanJie_2021,
    ActivityName_QingRenJie_2022,
    ActivityName_ChunJiJieRi_2022,
    Max
  };
  using enum Activity_type;

  /// The four festivals, in the order in which they are asked.
  static constexpr Activity_type kFestivals[] = {ActivityName_WanShengJie_2021, ActivityName_ShengDanJie_2021,
                                                 ActivityName_QingRenJie_2022, ActivityName_ChunJiJieRi_2022};
  static std::string_view PageName(Activity_type type);
  /// None for a text that names no festival.
  static Activity_type FromPageName(std::string_view name);

  Activity_DataManger();

  /// That festival's data; null for `None`, `Max` and other values.
  const FestivalData* Festival(Activity_type type) const;

  /// The first open festival, or `None`.
  Activity_type GetNowActivity() const;
  bool HaveActivity() const { return GetNowActivity() != None; }
  bool WanShengJie_2021_GetNowIs() const { return mWanShengJie_2021.GetNowIs_Open(); }
  bool ShengDanJie_2021_GetNowIs() const { return mShengDanJie_2021.GetNowIs_Open(); }
  bool QingRenJie_2022_GetNowIs() const { return mQingRenJie_2022.GetNowIs_Open(); }
  bool ChunJiJieRi_2022_GetNowIs() const { return mChunJiJieRi_2022.GetNowIs_Open(); }

  /// Both 0 for a value that is no festival.
  void GetNowActivityFinish_Info(Activity_type type, int& finishGroups, int& finishPuzzles) const;
  void WanShengJie_2021_Finish_Info(int& groups, int& puzzles) const { mWanShengJie_2021.Finish_Info(groups, puzzles); }
  void ShengDanJie_2021_Finish_Info(int& groups, int& puzzles) const { mShengDanJie_2021.Finish_Info(groups, puzzles); }
  void QingRenJie_2022_Finish_Info(int& groups, int& puzzles) const { mQingRenJie_2022.Finish_Info(groups, puzzles); }
  void ChunJiJIeRi_2022_Finish_Info(int& groups, int& puzzles) const { mChunJiJieRi_2022.Finish_Info(groups, puzzles); }

  bool GetNowActivityIsActivityPuzzle_Info(Activity_type type, std::string_view sid) const;
  bool WanShengJie_2021_GetIsActivityPuzzle(std::string_view sid) const {
    return mWanShengJie_2021.GetIsActivityPuzzle(sid);
  }
  bool ShengDanJie_2021_GetIsActivityPuzzle(std::string_view sid) const {
    return mShengDanJie_2021.GetIsActivityPuzzle(sid);
  }
  bool QingRenJie_2022_GetIsActivityPuzzle(std::string_view sid) const {
    return mQingRenJie_2022.GetIsActivityPuzzle(sid);
  }
  bool ChunJiJIeRi_2022_GetIsActivityPuzzle(std::string_view sid) const {
    return mChunJiJieRi_2022.GetIsActivityPuzzle(sid);
  }

  bool IsAllFinish(Activity_type type) const;
  /// The win scene calls it after a festival win, for each festival that the puzzle belongs to and that is complete.
  void FinishActivity(Activity_type type) const;

  using NotNames = std::vector<std::string>;
  PuzzleInfoPtr WanShengJie_2021_GetOneReCommand(const PuzzleInfoPtr& played, const NotNames& notName) const {
    return mWanShengJie_2021.GetOneReCommand(played, notName);
  }
  PuzzleInfoPtr ShengDanJie_2021_GetOneReCommand(const PuzzleInfoPtr& played, const NotNames& notName) const {
    return mShengDanJie_2021.GetOneReCommand(played, notName);
  }
  PuzzleInfoPtr QingRenJie_2022_GetOneReCommand(const PuzzleInfoPtr& played, const NotNames& notName) const {
    return mQingRenJie_2022.GetOneReCommand(played, notName);
  }
  PuzzleInfoPtr ChunJiJIeRi_2022_GetOneReCommand(const PuzzleInfoPtr& played, const NotNames& notName) const {
    return mChunJiJieRi_2022.GetOneReCommand(played, notName);
  }

  /// The chips that a win of that size pays, as text: "0" but for the Spring Festival.
  std::string GetNowChipReward(Activity_type type, PiecesCount count, bool isRoutation) const;

  const WanShengJie_2021_Data& mWanShengJie_2021;
  const ShengDanJie_2021_Data& mShengDanJie_2021;
  const QingRenJie_2022_Data& mQingRenJie_2022;
  ChunJiJieRi_2022_Data& mChunJiJieRi_2022;
};

using Activity_type = Activity_DataManger::Activity_type;

}  // namespace devava
