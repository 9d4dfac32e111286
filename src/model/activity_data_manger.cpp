/*
 * Routes questions about a festival, named by its enum value, to the object that holds that
 * festival's data. `Festival` maps the value to the object, and the methods that take a value and
 * ask a festival treat its null as no festival: they answer false or zero, or do nothing. Searches
 * go through `kFestivals`, so its order settles which festival is found first.
 */
#include "model/activity_data_manger.h"

#include <algorithm>

namespace devava {
namespace {

// Indexed by the enum's number, so the names must stand in the enum's order; a value added there
// needs its name at the same place here.
constexpr std::string_view kPageNames[] = {"None",
                                           "ActivityName_WanShengJie_2021",
                                           "ActivityName_ShengDanJie_2021",
                                           "ActivityName_QingRenJie_2022",
                                           "ActivityName_ChunJiJieRi_2022",
                                           "Max"};

}  // namespace

std::string_view Activity_DataManger::PageName(Activity_type type) {
  const int index = static_cast<int>(type);
  // The range test covers values cast from other numbers: -1 or 6 gives an empty text, while 5
  // gives "Max".
  return index >= 0 && index < std::ssize(kPageNames) ? kPageNames[index] : std::string_view();
}

Activity_type Activity_DataManger::FromPageName(std::string_view name) {
  // Compares the page name of each festival with the text. "None" and "Max" are not in
  // `kFestivals`, so both give `None`, as an unknown name does.
  const auto found = std::ranges::find(kFestivals, name, &PageName);
  return found == std::end(kFestivals) ? None : *found;
}

// Binds the four shared festival objects by reference. This class does not own them, and the
// pointers that `Festival` gives out must not be deleted.
Activity_DataManger::Activity_DataManger()
    : mWanShengJie_2021(WanShengJie_2021_Data::Instance()),
      mShengDanJie_2021(ShengDanJie_2021_Data::Instance()),
      mQingRenJie_2022(QingRenJie_2022_Data::Instance()),
      mChunJiJieRi_2022(ChunJiJieRi_2022_Data::Instance()) {}

const FestivalData* Activity_DataManger::Festival(Activity_type type) const {
  switch (type) {
    case ActivityName_WanShengJie_2021: return &mWanShengJie_2021;
    case ActivityName_ShengDanJie_2021: return &mShengDanJie_2021;
    case ActivityName_QingRenJie_2022: return &mQingRenJie_2022;
    case ActivityName_ChunJiJieRi_2022: return &mChunJiJieRi_2022;
    default: return nullptr;
  }
}

Activity_type Activity_DataManger::GetNowActivity() const {
  // The result of `Festival` needs no null test because each value in `kFestivals` has a case in
  // its switch; a festival added to the list needs one too. If two are open at once, the earlier
  // in the list wins.
  const auto open =
      std::ranges::find_if(kFestivals, [&](Activity_type type) { return Festival(type)->GetNowIs_Open(); });
  return open == std::end(kFestivals) ? None : *open;
}

void Activity_DataManger::GetNowActivityFinish_Info(Activity_type type, int& finishGroups, int& finishPuzzles) const {
  // Both counts are cleared first, so a value that is no festival cannot leave the caller's old
  // numbers standing.
  finishGroups = finishPuzzles = 0;
  if (const FestivalData* festival = Festival(type)) festival->Finish_Info(finishGroups, finishPuzzles);
}

bool Activity_DataManger::GetNowActivityIsActivityPuzzle_Info(Activity_type type, std::string_view sid) const {
  const FestivalData* festival = Festival(type);
  return festival && festival->GetIsActivityPuzzle(sid);
}

bool Activity_DataManger::IsAllFinish(Activity_type type) const {
  const FestivalData* festival = Festival(type);
  return festival && festival->AllFinish();
}

void Activity_DataManger::FinishActivity(Activity_type type) const {
  // Completion is not tested here; a caller that needs it asks `IsAllFinish` first.
  if (const FestivalData* festival = Festival(type)) festival->ActivityFinish();
}

std::string Activity_DataManger::GetNowChipReward(Activity_type type, PiecesCount count, bool isRoutation) const {
  if (type != ActivityName_ChunJiJieRi_2022) return "0";
  // The amount comes from a static function of the festival's class, so no lookup through
  // `Festival` is needed.
  return std::to_string(ChunJiJieRi_2022_Data::GetWinChipBase(count, isRoutation));
}

}  // namespace devava
