#include "board/save/saved_board.h"

#include <optional>

#include <fmt/format.h>

#include "app/json_helper.h"
#include "engine/core/json.h"

namespace devava {
namespace {

/// Far beyond any real game, and far enough from the end of `int` for new groups to count on.
constexpr int kLargestGroupIndex = 1'000'000;

template <class Enum>
int Number(Enum value) {
  return static_cast<int>(value);
}

/// A record of a stored list: the info, and the picture's id that each record repeats. Reading leaves the id alone.
template <class Info>
struct Stored {
  std::string_view mapid;
  Info info;
};

// A board is saved at every drop, so its records are built member by member into objects with room made for them: a
// braced list of members costs several times more.

/// An object with room for that many members.
Json Object(size_t members) {
  Json object = Json::object();
  object.get_ref<Json::object_t&>().reserve(members);
  return object;
}

Json Point(Vec2 point) {
  Json members = Object(3);
  // A whole number keeps its ".0".
  members["x"] = json::Float(point.x);
  members["y"] = json::Float(point.y);
  return members;
}

void to_json(Json& record, const Stored<OnePieceInfo>& stored) {
  const OnePieceInfo& piece = stored.info;
  record = Object(14);
  record["mapid"] = stored.mapid;
  record["anchorsPos"] = Point(piece.anchorsPos);
  Json& scale = record["gameScale"] = Point(piece.gameScale);
  scale["z"] = 0.0;
  record["groupIndex"] = piece.groupIndex;
  record["currentCol"] = piece.currentCol;
  record["currentRow"] = piece.currentRow;
  record["inLock_Map"] = piece.inLock_Map;
  record["inList"] = piece.inList;
  record["edgeShape_Top"] = Number(piece.edgeShape_Top);
  record["edgeShape_Down"] = Number(piece.edgeShape_Down);
  record["edgeShape_Left"] = Number(piece.edgeShape_Left);
  record["edgeShape_Right"] = Number(piece.edgeShape_Right);
  record["fragments"] = Number(piece.fragments);
  record["pieceDirection"] = Number(piece.pieceDirection);
}

void to_json(Json& record, const Stored<OneGroupInfo>& stored) {
  const OneGroupInfo& group = stored.info;
  record = Object(5);
  record["mapid"] = stored.mapid;
  record["groupIndex"] = group.groupIndex;
  record["anchorsPos"] = Point(group.anchorsPos);
  Json& scale = record["localScale"] = Point({1, 1});
  scale["z"] = 1.0;
  record["groupDirection"] = Number(group.groupDirection);
}

template <class Info>
std::string ListText(const std::vector<Info>& list, std::string_view mapid) {
  std::vector<Stored<Info>> records;
  records.reserve(list.size());
  for (const Info& info : list) records.push_back({mapid, info});
  return JsonHelper::ToJson(records);
}

[[noreturn]] void Reject(std::string_view stage, std::string_view reason) {
  throw UnreadableBoard(fmt::format("{}  {}", stage, reason));
}

Vec2 PointOf(const Json& record, std::string_view member) {
  const Json& point = json::Member(record, member);
  return {json::Get<float>(point, "x"), json::Get<float>(point, "y")};
}

/// A member that is missing leaves the value as it is.
template <class T>
void Read(const Json& record, std::string_view member, T& value) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json::Get(record, member, Number(value)));
  } else {
    value = json::Get(record, member, value);
  }
}

template <class Enum>
bool IsValue(Enum value) {
  return Number(value) >= 0 && value < Enum::MAX;
}

void from_json(const Json& record, Stored<OnePieceInfo>& stored) {
  OnePieceInfo& piece = stored.info;
  piece = {.anchorsPos = PointOf(record, "anchorsPos"), .gameScale = PointOf(record, "gameScale")};
  Read(record, "groupIndex", piece.groupIndex);
  Read(record, "currentCol", piece.currentCol);
  Read(record, "currentRow", piece.currentRow);
  Read(record, "inLock_Map", piece.inLock_Map);
  Read(record, "inList", piece.inList);
  Read(record, "edgeShape_Top", piece.edgeShape_Top);
  Read(record, "edgeShape_Down", piece.edgeShape_Down);
  Read(record, "edgeShape_Left", piece.edgeShape_Left);
  Read(record, "edgeShape_Right", piece.edgeShape_Right);
  Read(record, "fragments", piece.fragments);
  Read(record, "pieceDirection", piece.pieceDirection);
}

/// A group's record as read. A direction that it does not give is its first piece's.
struct GroupRecord {
  int groupIndex = OnePieceInfo::kNoGroup;
  Vec2 anchorsPos{0, 0};
  std::optional<int> groupDirection;
};

void from_json(const Json& record, GroupRecord& group) {
  group.groupIndex = json::Get(record, "groupIndex", OnePieceInfo::kNoGroup);
  group.anchorsPos = PointOf(record, "anchorsPos");
  group.groupDirection = json::As<int>(json::Member(record, "groupDirection"));
}

/// The records of a stored list, a JSON text of its own.
template <class Record>
std::vector<Record> ListOf(const Json& board, std::string_view member, std::string_view stage) {
  try {
    return JsonHelper::FromJson<Record>(json::Get<std::string>(board, member));
  } catch (const std::exception&) {
    Reject(stage, "there is no list");
  }
}

std::vector<OnePieceInfo> ReadPieces(const Json& board, int side) {
  constexpr std::string_view kStage = "pieceinfos";
  BoardGrid<OnePieceInfo> pieces(side);
  const auto records = ListOf<Stored<OnePieceInfo>>(board, "onePieceInfos", kStage);
  for (const auto& record : records) {
    const OnePieceInfo& piece = record.info;
    const BoardCell home = piece.Home();
    const auto reject = [&](std::string_view fault) {
      Reject(kStage, fmt::format("piece {}_{} {}", home.row, home.col, fault));
    };
    if (!pieces.Contains(home)) reject("is off the board");
    if (pieces[home].Home() == home) reject("occurs twice");
    if (!IsValue(piece.fragments) || !IsValue(piece.pieceDirection)) reject("has no type or direction");
    if (piece.groupIndex < OnePieceInfo::kNoGroup || piece.groupIndex > kLargestGroupIndex) reject("has a bad group");
    pieces[home] = piece;
  }
  if (std::ssize(records) != pieces.Count()) {
    Reject(kStage, fmt::format("{} pieces of {}", records.size(), pieces.Count()));
  }
  return {pieces.begin(), pieces.end()};
}

/// One record for each group that has a piece. What the text does not say of a group, its first piece does.
std::vector<OneGroupInfo> ReadGroups(const Json& board, const std::vector<OnePieceInfo>& pieces) {
  constexpr std::string_view kStage = "groupinfos";
  std::vector<OneGroupInfo> groups;
  const auto find = [&](int index) { return std::ranges::find(groups, index, &OneGroupInfo::groupIndex); };
  for (const OnePieceInfo& piece : pieces) {
    if (piece.groupIndex == OnePieceInfo::kNoGroup || find(piece.groupIndex) != groups.end()) continue;
    groups.push_back({.groupIndex = piece.groupIndex, .groupDirection = piece.pieceDirection});
  }
  for (const GroupRecord& record : ListOf<GroupRecord>(board, "oneGroupInfos", kStage)) {
    const auto group = find(record.groupIndex);
    if (group == groups.end()) continue;
    group->anchorsPos = record.anchorsPos;
    if (record.groupDirection) group->groupDirection = static_cast<PieceDirection>(*record.groupDirection);
    if (!IsValue(group->groupDirection)) Reject(kStage, fmt::format("group {} has no direction", group->groupIndex));
  }
  return groups;
}

}  // namespace

std::string WriteBoard(const OneMapInfo& board) {
  constexpr int kIndent = 4;
  return json::Write(Json{{"mapid", board.mapid},
                          {"onePieceInfos", ListText(board.onePieceInfos, board.mapid)},
                          {"oneGroupInfos", ListText(board.oneGroupInfos, board.mapid)}},
                     kIndent);
}

OneMapInfo ReadBoard(std::string_view text, int side) {
  const std::optional<Json> parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) Reject("oneMapInforead", "the text is no JSON object");
  OneMapInfo board{.mapid = json::Get<std::string>(*parsed, "mapid"), .onePieceInfos = ReadPieces(*parsed, side)};
  board.oneGroupInfos = ReadGroups(*parsed, board.onePieceInfos);
  return board;
}

}  // namespace devava
