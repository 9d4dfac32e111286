/*
 * Pairs the column names of each design table with the members of the row that Fields is called
 * on. The names are texts of their own, so renaming a member leaves its column as it is, and a new
 * member stays out of the list until it gets an entry here.
 */
#include "config/design_tables.h"

namespace devava {

std::vector<TableField> BGModel::Fields() {
  return {{"BGID", BGID},
          {"BGname", BGname},
          {"SettingTexture", SettingTexture},
          {"BGTexture", BGTexture},
          {"GridTexture", GridTexture},
          {"DownListTexture", DownListTexture},
          {"TapToRoutateTexture", TapToRoutateTexture},
          {"PreviewBGTexture", PreviewBGTexture},
          {"NeedAD", NeedAD},
          {"NeedCollectChip", NeedCollectChip},
          {"AlreadyUnLock", AlreadyUnLock}};
}

// The two amounts are 16-bit members, unlike the ids, so neither can hold more than 32767.
std::vector<TableField> BoxItemModel::Fields() {
  return {{"BoxID", BoxID}, {"itemID", itemID}, {"itemcount", itemcount}, {"max", max}};
}

std::vector<TableField> GameSettingModel::Fields() {
  return {{"Id", Id},
          {"Value_Int1", Value_Int1},
          {"Value_Int2", Value_Int2},
          {"Value_Int3", Value_Int3},
          {"Values_Ints", Values_Ints}};
}

// The type is listed as plain text; Kind turns it into an ItemKind when asked.
std::vector<TableField> ItemMode::Fields() {
  return {{"ItemId", ItemId}, {"name", name}, {"type", type}, {"icon", icon}, {"tips", tips}};
}

std::vector<TableField> TreasureChestModel::Fields() {
  return {{"GearsID", GearsID}, {"GearsCount", GearsCount}, {"CumulativeNumber", CumulativeNumber}, {"Boxid", Boxid}};
}

std::vector<TableField> WheelModel::Fields() { return {{"Id", Id}, {"BoxID", BoxID}, {"Priority", Priority}}; }

std::vector<TableField> WinTreasureChestModel::Fields() { return {{"GearsID", GearsID}, {"Boxid", Boxid}}; }

}  // namespace devava
