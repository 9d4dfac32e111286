/*
 * Converts a board to its stored JSON text and back. Each list is written as a JSON text of its
 * own and stored as a string in the outer object, so reading parses twice. Pieces are read and
 * checked first, because the groups are then derived from them. Faults found on the way go through
 * Reject, which throws with the stage in front.
 */
#include "board/save/saved_board.h"

#include <fmt/format.h>

#include "engine/core/json.h"

namespace devava {
namespace {

/// Far beyond any real game, and far enough from the end of `int` for new groups to count on.
constexpr int kLargestGroupIndex = 1'000'000;

template <class Enum>
int Number(Enum value) {
  // Enums are stored as numbers, so their order is part of the format: reordering one would change
  // the meaning of boards already saved.
  return static_cast<int>(value);
}

/// The members of a point, without the braces. A whole number keeps its ".0".
std::string Coordinates(Vec2 point) {
  return fmt::format(R"("x":{},"y":{})", json::Write(json::Float(point.x)), json::Write(json::Float(point.y)));
}

// Records are formatted directly: a board is saved at every drop, and a tree of JSON values costs several times more.

std::string Record(const OnePieceInfo& piece, std::string_view quotedId) {
  // Doubled braces print one brace, so a position of (1.5, -2) becomes {"x":1.5,"y":-2.0}. The
  // arguments must follow the order of the placeholders, with the column before the row. The id
  // arrives already quoted.
  return fmt::format(
      R"({{"mapid":{},"anchorsPos":{{{}}},"gameScale":{{{},"z":0.0}},"groupIndex":{},"currentCol":{},"currentRow":{},)"
      R"("inLock_Map":{},"inList":{},"edgeShape_Top":{},"edgeShape_Down":{},"edgeShape_Left":{},"edgeShape_Right":{},)"
      R"("fragments":{},"pieceDirection":{}}})",
      quotedId, Coordinates(piece.anchorsPos), Coordinates(piece.gameScale), piece.groupIndex, piece.currentCol,
      piece.currentRow, piece.inLock_Map, piece.inList, Number(piece.edgeShape_Top), Number(piece.edgeShape_Down),
      Number(piece.edgeShape_Left), Number(piece.edgeShape_Right), Number(piece.fragments),
      Number(piece.pieceDirection));
}

std::string Record(const OneGroupInfo& group, std::string_view quotedId) {
  // The scale is written as a constant, and ReadGroups does not read it back.
  return fmt::format(R"({{"mapid":{},"groupIndex":{},"anchorsPos":{{{}}},"localScale":{{"x":1.0,"y":1.0,"z":1.0}},)"
                     R"("groupDirection":{}}})",
                     quotedId, group.groupIndex, Coordinates(group.anchorsPos), Number(group.groupDirection));
}

template <class Info>
std::string ListText(const std::vector<Info>& list, const std::string& mapid) {
  // Quoted and escaped once here, then reused for each record. An empty list still gives an
  // "Items" array, which ItemsOf accepts.
  const std::string quotedId = json::Write(mapid);
  std::vector<std::string> records;
  records.reserve(list.size());
  for (const Info& info : list) records.push_back(Record(info, quotedId));
  return fmt::format(R"({{"Items":[{}]}})", fmt::join(records, ","));
}

// Since it never returns, callers may use a value right after the check that guards it.
[[noreturn]] void Reject(std::string_view stage, std::string_view reason) {
  throw UnreadableBoard(fmt::format("{}  {}", stage, reason));
}

Json ItemsOf(const Json& board, std::string_view member, std::string_view stage) {
  // The member is a string that holds JSON, hence the second parse.
  const std::optional<Json> list = json::Parse(json::Get<std::string>(board, member));
  if (!list || !json::Member(*list, "Items").is_array()) Reject(stage, "there is no list");
  return list->at("Items");
}

Vec2 PointOf(const Json& record, std::string_view member) {
  const Json& point = json::Member(record, member);
  return {json::Get<float>(point, "x"), json::Get<float>(point, "y")};
}

/// A member that is missing leaves the value as it is.
template <class T>
void Read(const Json& record, std::string_view member, T& value) {
  if constexpr (std::is_enum_v<T>) {
    // The cast accepts any number. For types and directions the range is judged afterwards, with
    // IsValue.
    value = static_cast<T>(json::Get(record, member, Number(value)));
  } else {
    value = json::Get(record, member, value);
  }
}

template <class Enum>
bool IsValue(Enum value) {
  // MAX itself is refused. It is also the default of types and directions, so a record that lacks
  // one fails here instead of passing unnoticed.
  return Number(value) >= 0 && value < Enum::MAX;
}

OnePieceInfo PieceOf(const Json& record) {
  OnePieceInfo piece{.anchorsPos = PointOf(record, "anchorsPos"), .gameScale = PointOf(record, "gameScale")};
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
  return piece;
}

std::vector<OnePieceInfo> ReadPieces(const Json& board, int side) {
  constexpr std::string_view kStage = "pieceinfos";
  // Untouched cells hold a default piece whose home is (-1, -1). That matches no cell of the
  // board, which is how a second piece for the same cell is recognised below.
  BoardGrid<OnePieceInfo> pieces(side);
  const Json records = ItemsOf(board, "onePieceInfos", kStage);
  for (const Json& record : records) {
    const OnePieceInfo piece = PieceOf(record);
    const BoardCell home = piece.Home();
    const auto reject = [&](std::string_view fault) {
      Reject(kStage, fmt::format("piece {}_{} {}", home.row, home.col, fault));
    };
    // Must come first, since the next check indexes the grid with this home.
    if (!pieces.Contains(home)) reject("is off the board");
    if (pieces[home].Home() == home) reject("occurs twice");
    if (!IsValue(piece.fragments) || !IsValue(piece.pieceDirection)) reject("has no type or direction");
    // -1 means no group and passes; -2 and 1,000,001 do not.
    if (piece.groupIndex < OnePieceInfo::kNoGroup || piece.groupIndex > kLargestGroupIndex) reject("has a bad group");
    pieces[home] = piece;
  }
  // The records are on the board and distinct by now, so an equal count means that no cell is
  // empty. On a board of side 3, eight records are refused here.
  if (std::ssize(records) != pieces.Count()) {
    Reject(kStage, fmt::format("{} pieces of {}", records.size(), pieces.Count()));
  }
  // The result is in grid order, whatever the order in the text.
  return {pieces.begin(), pieces.end()};
}

/// One record for each group that has a piece. What the text does not say of a group, its first piece does.
std::vector<OneGroupInfo> ReadGroups(const Json& board, const std::vector<OnePieceInfo>& pieces) {
  constexpr std::string_view kStage = "groupinfos";
  std::vector<OneGroupInfo> groups;
  const auto find = [&](int index) { return std::ranges::find(groups, index, &OneGroupInfo::groupIndex); };
  for (const OnePieceInfo& piece : pieces) {
    // Later pieces of a known group add nothing, so the group's first direction comes from its
    // first piece in grid order.
    if (piece.groupIndex == OnePieceInfo::kNoGroup || find(piece.groupIndex) != groups.end()) continue;
    groups.push_back({.groupIndex = piece.groupIndex, .groupDirection = piece.pieceDirection});
  }
  for (const Json& record : ItemsOf(board, "oneGroupInfos", kStage)) {
    const auto group = find(json::Get(record, "groupIndex", OnePieceInfo::kNoGroup));
    // Drops records of groups without pieces. A record without a number reads as kNoGroup, which
    // no listed group has, so it is dropped too.
    if (group == groups.end()) continue;
    group->anchorsPos = PointOf(record, "anchorsPos");
    Read(record, "groupDirection", group->groupDirection);
    if (!IsValue(group->groupDirection)) Reject(kStage, fmt::format("group {} has no direction", group->groupIndex));
  }
  return groups;
}

}  // namespace

std::string WriteBoard(const OneMapInfo& board) {
  // Indents the outer object only; the two lists are finished strings by now.
  constexpr int kIndent = 4;
  return json::Write(Json{{"mapid", board.mapid},
                          {"onePieceInfos", ListText(board.onePieceInfos, board.mapid)},
                          {"oneGroupInfos", ListText(board.oneGroupInfos, board.mapid)}},
                     kIndent);
}

// The side is not in the text, so the caller must know it. A board of side 4 read as 5 has too few
// pieces, and read as 3 it has pieces off the board.
OneMapInfo ReadBoard(std::string_view text, int side) {
  const std::optional<Json> parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) Reject("oneMapInforead", "the text is no JSON object");
  OneMapInfo board{.mapid = json::Get<std::string>(*parsed, "mapid"), .onePieceInfos = ReadPieces(*parsed, side)};
  board.oneGroupInfos = ReadGroups(*parsed, board.onePieceInfos);
  return board;
}

}  // namespace devava
