#include "store/tables.h"

#include "app/game_times.h"
#include "engine/core/strings.h"

namespace devava::tables {
namespace {

using sql::Cell;
using sql::Field;
using sql::Member;
using sql::Table;
using sql::Type;
using Game = BuildingPuzzleInfo;

template <class Row, class T>
Field<Row> Text(std::string_view name, T Row::*member) {
  return Member({name, Type::TEXT}, member);
}

template <class Row, class T>
Field<Row> Integer(std::string_view name, T Row::*member) {
  return Member({name, Type::INTEGER}, member);
}

/// The same field, read in its own way; or, with `nullptr`, not at all.
template <class Row>
Field<Row> ReadBy(Field<Row> field, decltype(field.read) read) {
  field.read = std::move(read);
  return field;
}

/// A member that `WinRow` inherits.
template <class T>
T WinRow::*OfWin(T FinishPuzzleInfo::*member) {
  return member;
}

PiecesCount ReadSize(const Cell& cell) {
  PiecesCount size{};
  sql::Decode(cell, size);
  if (size == PiecesCount::Max) throw sql::Unreadable(cell);
  return size;
}

Table<CacheNetJson> ReplyTable(std::string_view name, bool withDigest) {
  std::vector fields{
      Text("NetId", &CacheNetJson::Netid),
      Text("Value", &CacheNetJson::Value),
      Text("Version", &CacheNetJson::Version),
      Text("IsUpdate", &CacheNetJson::IsUpdate),
  };
  if (withDigest) fields.push_back(Text("MD", &CacheNetJson::MD5));
  return {name, std::move(fields)};
}

sql::Schema PictureSchema(std::string_view name, std::string_view key, std::vector<std::string_view> pictures) {
  // A picture is read whenever a list shows it: without an index, each read would go through the whole table.
  sql::Schema schema{name, {{key, Type::TEXT, true}}, key};
  for (const std::string_view picture : pictures) schema.columns.push_back({picture, Type::BLOB});
  return schema;
}

const Table<CacheNetJson> kReplyTables[] = {
    ReplyTable("GroupNetData", true),
    ReplyTable("CateiorNetData", true),
    ReplyTable("ItemNetData", false),
};

const sql::Schema kPictureTables[] = {
    PictureSchema("ImageCache", "PuzzleName",
                  {"Thumbnail", "PuzzleImage_1024", "PuzzleImage_2048", "BGImage", "OriginalImage"}),
    PictureSchema("CateoriesImageCache", "NetId", {"Image"}),
    PictureSchema("BannerImageCache", "BannerNetId", {"SmallTexture", "MidTexture", "BigTexture"}),
};

}  // namespace

const Table<Game> kBuildingPuzzle{
    "BuildingPuzzle",
    {
        Member({"PuzzleName", Type::TEXT, true}, &Game::puzzleName),
        Text("MapInfo", &Game::mapInfo),
        ReadBy(Text("SaveTime", &Game::saveTimeinfo),
               [](const Cell& cell, Game& game) { game.SetSaveTimeinfo(sql::TextOf(cell)); }),
        Integer("BuildingPersent", &Game::finishPersent),
        Integer("PlayCount", &Game::ThisMapPlayCount),
        Text("GameReferrer", &Game::gameReferrer),
        ReadBy(Text("PiecesCount", &Game::piecesCount),
               [](const Cell& cell, Game& game) { game.SetPiecesCount(ReadSize(cell)); }),
        Text("PiecesShape", &Game::piecesShape),
        Text("GameMode", &Game::gameMode),
        Integer("Rotation", &Game::isRoutation),
        Text("CostTime", &Game::timeSpend),
        Integer("TipCount", &Game::TipCount),
        Integer("NewPlayer", &Game::IsNewPlayer),
        ReadBy(Text("StartTime", &Game::startTimeinfo),
               [](const Cell& cell, Game& game) { game.SetStartTimeinfo(sql::TextOf(cell)); }),
    }};

const Table<WinRow> kFinshPuzzleData{
    "FinshPuzzleData",
    {
        ReadBy(Text("FinishTime", OfWin(&WinRow::finishTimeinfo)),
               [](const Cell& cell, WinRow& win) { win.SetFinishTime(sql::TextOf(cell)); }),
        Text("PuzzleName", OfWin(&WinRow::puzzleName)),
        Text("CostTime", OfWin(&WinRow::costTime)),
        // Older files gained this column as "Text", and keep it so.
        ReadBy(Member({"PiecesCount", Type::TEXT, false, "Text"}, &WinRow::size),
               [](const Cell& cell, WinRow& win) {
                 win.piecesCount = PiecesCountExtension::GetPieceAllCount(ReadSize(cell));
               }),
        Integer("Rotation", OfWin(&WinRow::rotation)),
        ReadBy(Integer("NewPlayer", &WinRow::newPlayer), nullptr),
        Text("GameReferrer", OfWin(&WinRow::GameReferrer)),
        Text("PiecesShape", OfWin(&WinRow::PiecesShape)),
        Text("GameMode", OfWin(&WinRow::GameMode)),
    }};

const Table<PushRow> kHomePageSortPushed{"HomePageSortPushed",
                                         {
                                             Text("PushTime", &PushRow::time),
                                             Text("PushPuzzle", &PushRow::puzzleNames),
                                         }};

const Table<UnLockPuzzleData> kUnLockData{
    "UnLockData",
    {
        Text("PuzzleName", &UnLockPuzzleData::UnLockDataPuzzleName),
        Text("Cost", &UnLockPuzzleData::Cost),
        {{"unLockTime"}, [](const UnLockPuzzleData&) { return GameTimes::NowText(); }},
    }};

const Table<AllCoinData> kOrderData{"OrderData",
                                    {
                                        Integer("Variation", &AllCoinData::Change),
                                        Text("DoWhat", &AllCoinData::Todo),
                                        Text("OrderTime", &AllCoinData::Time),
                                        Text("Tag", &AllCoinData::Tag),
                                    }};

const Table<TurnTableData> kTurnTable{"TurnTable",
                                      {
                                          Text("LastGetTime", &TurnTableData::Time),
                                          Text("TurnCount", &TurnTableData::NowTurnCount),
                                          Text("TurnFreeTodayCount", &TurnTableData::NowTurnFreeTodayCount),
                                          Text("TurnADFreeTodayCount", &TurnTableData::NowTurnADFreeTodayCount),
                                          Text("BoxCount", &TurnTableData::NowBounsCount),
                                      }};

const Table<EveryDaySeeADData> kEveryDaySeeAD{"EveryDaySeeAD",
                                              {
                                                  Text("LastSeeADTime", &EveryDaySeeADData::LastSeeADTime),
                                                  ReadBy(Text("DaySeeCount", &EveryDaySeeADData::DaySeeCount),
                                                         [](const Cell& cell, EveryDaySeeADData& day) {
                                                           day.DaySeeCount =
                                                               strings::Parse<int>(sql::TextOf(cell)).value_or(0);
                                                         }),
                                              },
                                              &EveryDaySeeADData::DataID};

const Table<RewardPuzzle> kRewardPuzzle{"RewardPuzzle",
                                        {
                                            Text("PuzzleName", &RewardPuzzle::PuzzleSid),
                                            Text("UnLockTime", &RewardPuzzle::UnLockTime),
                                            Text("Source", &RewardPuzzle::Source),
                                            Text("IsNew", &RewardPuzzle::IsNew),
                                        }};

const Table<UseToolData> kToolsData{"ToolsData",
                                    {
                                        Text("ToolName", &UseToolData::ToolName),
                                        Integer("ChangeCount", &UseToolData::ChangeCount),
                                        Text("ChangeTime", &UseToolData::ChangeTime),
                                        Text("Source", &UseToolData::Source),
                                    }};

const Table<WinRewardData> kWinRewardData{"WinRewardData",
                                          {
                                              Text("LastGetTime", &WinRewardData::LastTime),
                                              Integer("TodayCount", &WinRewardData::Today_WinCount),
                                              Integer("TodayBonusCount", &WinRewardData::Today_BonusCount),
                                          },
                                          &WinRewardData::DataID};

const Table<ActivityRewardPuzzle> kActivityRewardPuzzle{
    "ActivityRewardPuzzle",
    {
        Text("PuzzleName", &ActivityRewardPuzzle::PuzzleSid),
        Text("UnLockTime", &ActivityRewardPuzzle::UnLockTime),
        Text("CategoryName", &ActivityRewardPuzzle::CatrgorysName),
        Integer("CategoryNetID", &ActivityRewardPuzzle::CatrgorysNetID),
        Text("Source", &ActivityRewardPuzzle::Source),
        Text("IsNew", &ActivityRewardPuzzle::IsNew),
    }};

const Table<BGStyleData_DB> kBGStyleData{"BGStyleData",
                                         {
                                             Integer("StyleID", &BGStyleData_DB::StyleID),
                                             Text("NeedAD", &BGStyleData_DB::NeedAD),
                                             Text("NeedReadPoint", &BGStyleData_DB::NeedReadPoint),
                                             Text("NeedCollectChip", &BGStyleData_DB::NeedCollect),
                                             Text("AlreadyUnLock", &BGStyleData_DB::AlreadyUnLock),
                                         },
                                         &BGStyleData_DB::DataID};

const Table<UseChipsData> kChipsData{"ChipsData",
                                     {
                                         Text("ChipsName", &UseChipsData::ChipsName),
                                         Integer("ChangeCount", &UseChipsData::ChangeCount),
                                         Text("ChangeTime", &UseChipsData::ChangeTime),
                                         Text("Source", &UseChipsData::Source),
                                     }};

const Table<CacheNetJson>& Of(NetTable table) { return kReplyTables[static_cast<int>(table)]; }

const sql::Schema& Of(PictureTable table) { return kPictureTables[static_cast<int>(table)]; }

std::vector<const sql::Schema*> In(DatabaseFile file) {
  switch (file) {
    case DatabaseFile::GameCache:
      return {&kBuildingPuzzle,
              &kFinshPuzzleData,
              &kHomePageSortPushed,
              &Of(NetTable::GroupNetData),
              &Of(NetTable::CateiorNetData),
              &Of(NetTable::ItemNetData),
              &kUnLockData,
              &kOrderData,
              &kTurnTable,
              &kEveryDaySeeAD,
              &kRewardPuzzle,
              &kToolsData,
              &kWinRewardData,
              &kActivityRewardPuzzle,
              &kBGStyleData,
              &kChipsData};
    case DatabaseFile::ImageCache:
      return {&Of(PictureTable::ImageCache), &Of(PictureTable::CateoriesImageCache),
              &Of(PictureTable::BannerImageCache)};
  }
  return {};
}

}  // namespace devava::tables
