#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_manager.h"
#include "engine/core/enum_names.h"

/// The design tables of assets/text/csv.
namespace devava {

/// A background style. The textures are resource paths.
struct BGModel {
  static constexpr std::string_view kTableName = "BGData";

  int BGID = 0;
  std::string BGname;
  std::string SettingTexture;
  std::string BGTexture;
  std::string GridTexture;
  std::string DownListTexture;
  std::string TapToRoutateTexture;
  std::string PreviewBGTexture;
  std::string NeedAD;
  std::string NeedCollectChip;
  std::string AlreadyUnLock;

  int Key() const { return BGID; }
  std::vector<TableField> Fields();
};

/// An amount of one item, as the wheel and the chests give it. Boxes 1 to 8 are the wheel's segments.
struct BoxItemModel {
  static constexpr std::string_view kTableName = "BoxItem";

  int BoxID = 0;
  int itemID = 0;
  int16_t itemcount = 0;
  /// Unless it is 0, a chest rolls the amount from `itemcount` to this.
  int16_t max = 0;

  int Key() const { return BoxID; }
  std::vector<TableField> Fields();
};

struct GameSettingModel {
  static constexpr std::string_view kTableName = "GameSetting";
  /// The row with the free spins of a day in `Value_Int1` and the ad spins in `Value_Int2`.
  static constexpr int kWheelRow = 1;
  /// The row with the stages of the win chest, in wins, in `Values_Ints`.
  static constexpr int kWinBonusRow = 2;

  int Id = 0;
  std::string Value_Int1;
  std::string Value_Int2;
  std::string Value_Int3;
  std::vector<int> Values_Ints;

  int Key() const { return Id; }
  std::vector<TableField> Fields();
};

/// What an item gives; the names are those of the item table's "type".
enum class ItemKind { coin, hint, preview, puzzle };

/// A kind of prize.
struct ItemMode {
  static constexpr std::string_view kTableName = "Item";

  int ItemId = 0;
  /// The default reward text, with "{0}" for the amount.
  std::string name;
  /// "coin", "hint", "preview" or "puzzle".
  std::string type;
  /// A sprite's name.
  std::string icon;
  std::string tips;

  int Key() const { return ItemId; }
  /// The kind that `type` names; none for a type that the game does not give.
  std::optional<ItemKind> Kind() const { return ParseEnum<ItemKind>(type); }
  std::vector<TableField> Fields();
};

/// A chest of the wheel.
struct TreasureChestModel {
  static constexpr std::string_view kTableName = "TreasureChest";

  int GearsID = 0;
  /// The spins that fill it, and the spins since the first chest at which it is full.
  int GearsCount = 0;
  int CumulativeNumber = 0;
  std::vector<int> Boxid;

  int Key() const { return GearsID; }
  std::vector<TableField> Fields();
};

/// One spin of the wheel.
struct WheelModel {
  static constexpr std::string_view kTableName = "wheellData";

  int Id = 0;
  /// The boxes that it may land on.
  std::vector<int> BoxID;
  /// Unless it is 0, the box that it lands on while reward pictures remain.
  int Priority = 0;

  int Key() const { return Id; }
  std::vector<TableField> Fields();
};

/// A chest of the win bonus.
struct WinTreasureChestModel {
  static constexpr std::string_view kTableName = "WinTreasureChest";

  int GearsID = 0;
  std::vector<int> Boxid;

  int Key() const { return GearsID; }
  std::vector<TableField> Fields();
};

using BGModelMgr = TableManager<BGModel>;
using BoxItemModelMgr = TableManager<BoxItemModel>;
using GameSettingModelMgr = TableManager<GameSettingModel>;
using ItemModeMgr = TableManager<ItemMode>;
using TreasureChestModelMgr = TableManager<TreasureChestModel>;
using WhellModelMgr = TableManager<WheelModel>;
using WinTreasureChestModelMgr = TableManager<WinTreasureChestModel>;

}  // namespace devava
