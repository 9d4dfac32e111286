/*
 * Guards the text form in which a board in play is stored. WriteBoard() nests JSON in JSON: the
 * lists of pieces and groups are strings that hold documents of their own. The tests fix that text
 * character by character, read it back, and check what ReadBoard() mends and what it refuses with
 * UnreadableBoard. Most of them start from the same small board with a group and a locked row and
 * change one thing in it.
 */
#include "board/cutting/devava_puzzle_create.h"
#include "engine/core/json.h"
#include "tests/support/direct_start.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using SavedBoard = EngineTest;
using testing::StartsWith;
using testing::ThrowsMessage;

// The quotes in the id have to be escaped twice, since the id is repeated inside the nested lists.
// Row 0 forms group 7, row 2 is locked and row 1 stays as it was dealt.
OneMapInfo BoardWithAGroup() {
  OneMapInfo board = DevavaPuzzleCreate::NewBoard(3, true);
  board.mapid = "a \"quoted\" id";
  Grouped([](BoardCell cell) { return cell.row == 0; }, 7, {1.1f, -40})(board);
  Locked([](BoardCell cell) { return cell.row == 2; })(board);
  return board;
}

TEST_F(SavedBoard, KeepsTheStoredFormat) {
  const OnePieceInfo piece{.anchorsPos = {1.1f, -3},
                           .gameScale = {0.5f, 0.5f},
                           .currentCol = 1,
                           .currentRow = 2,
                           .edgeShape_Down = PieceEdgeShape::EdgeShape,
                           .edgeShape_Left = PieceEdgeShape::Shape4,
                           .edgeShape_Right = PieceEdgeShape::Shape5,
                           .fragments = Fragments::B_0_0_0,
                           .pieceDirection = PieceDirection::RIGHT};
  const std::string text = WriteBoard({"p", {piece}, {{3, {4, 5}, PieceDirection::LEFT}}});
  // The outer document is indented by four spaces, while the nested ones are written without any
  // white space.
  EXPECT_THAT(text, StartsWith("{\n    \"mapid\": \"p\",\n    \"onePieceInfos\": \"{"));
  EXPECT_EQ(json::Parse(text)->at("onePieceInfos"),
            R"({"Items":[{"mapid":"p","anchorsPos":{"x":1.1,"y":-3.0},"gameScale":{"x":0.5,"y":0.5,"z":0.0},)"
            R"("groupIndex":-1,"currentCol":1,"currentRow":2,"inLock_Map":false,"inList":true,"edgeShape_Top":1,)"
            R"("edgeShape_Down":0,"edgeShape_Left":4,"edgeShape_Right":5,"fragments":28,"pieceDirection":3}]})");
  EXPECT_EQ(json::Parse(text)->at("oneGroupInfos"),
            R"({"Items":[{"mapid":"p","groupIndex":3,"anchorsPos":{"x":4.0,"y":5.0},)"
            R"("localScale":{"x":1.0,"y":1.0,"z":1.0},"groupDirection":1}]})");
  // An empty list is still a document with Items, not an empty string.
  EXPECT_EQ(json::Parse(WriteBoard({}))->at("oneGroupInfos"), R"({"Items":[]})");
}

TEST_F(SavedBoard, AGameSavedByAnEarlierVersionLoadsAndIsWrittenBackTheSame) {
  const std::string text = R"({
    "mapid": "p",
    "onePieceInfos": "{\"Items\":[{\"mapid\":\"p\",\"anchorsPos\":{\"x\":1.1,\"y\":-3.0},\"gameScale\":{\"x\":0.5,\"y\":0.5,\"z\":0.0},\"groupIndex\":7,\"currentCol\":0,\"currentRow\":0,\"inLock_Map\":false,\"inList\":false,\"edgeShape_Top\":1,\"edgeShape_Down\":0,\"edgeShape_Left\":4,\"edgeShape_Right\":5,\"fragments\":28,\"pieceDirection\":3}]}",
    "oneGroupInfos": "{\"Items\":[{\"mapid\":\"p\",\"groupIndex\":7,\"anchorsPos\":{\"x\":4.0,\"y\":5.0},\"localScale\":{\"x\":1.0,\"y\":1.0,\"z\":1.0},\"groupDirection\":1}]}"
})";
  // A side of 1 makes the single piece a full board, which the check on the number of pieces
  // requires.
  const OneMapInfo board = ReadBoard(text, 1);
  ASSERT_EQ(board.onePieceInfos.size(), 1u);
  const OnePieceInfo& piece = board.onePieceInfos[0];
  EXPECT_EQ(piece.anchorsPos, Vec2(1.1f, -3));
  EXPECT_EQ(piece.groupIndex, 7);
  EXPECT_FALSE(piece.inList);
  EXPECT_EQ(piece.edgeShape_Right, PieceEdgeShape::Shape5);
  EXPECT_EQ(piece.pieceDirection, PieceDirection::RIGHT);
  ASSERT_EQ(board.oneGroupInfos.size(), 1u);
  EXPECT_EQ(board.oneGroupInfos[0].anchorsPos, Vec2(4, 5));
  EXPECT_EQ(board.oneGroupInfos[0].groupDirection, PieceDirection::LEFT);
  EXPECT_EQ(WriteBoard(board), text);
}

TEST_F(SavedBoard, ReadsBackWhatWasWritten) {
  const std::string text = WriteBoard(BoardWithAGroup());
  EXPECT_EQ(WriteBoard(ReadBoard(text, 3)), text);
}

TEST_F(SavedBoard, AGroupWithoutARecordFacesAsItsFirstPieceAndARecordWithoutPiecesGoes) {
  OneMapInfo board = BoardWithAGroup();
  board.onePieceInfos[0].pieceDirection = PieceDirection::DOWN;
  // Renaming the record from 7 to 8 makes both cases at once: group 7 has pieces but no record,
  // and record 8 has no pieces. Reading builds a record for 7, facing DOWN like its first piece,
  // and drops 8.
  board.oneGroupInfos[0].groupIndex = 8;
  const std::vector<OneGroupInfo> groups = ReadBoard(WriteBoard(board), 3).oneGroupInfos;
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].groupIndex, 7);
  EXPECT_EQ(groups[0].groupDirection, PieceDirection::DOWN);
}

TEST_F(SavedBoard, RefusesWhatCannotBePlayedToItsEnd) {
  // Applies one change to a board that is otherwise readable, so that this change alone causes the
  // refusal.
  const auto spoiled = [](const Arrangement& spoil) {
    OneMapInfo board = BoardWithAGroup();
    spoil(board);
    return WriteBoard(board);
  };
  // The start of the message names the part that failed: the whole document, the pieces or the
  // groups. A copied piece keeps the count at 9, so only the check for duplicates can find it.
  // Pieces are named by row and column: the second one is in column 0, and moved to row 3 it is
  // 3_0, off a board whose rows end at 2.
  const std::pair<std::string, std::string> cases[] = {
      {"", "oneMapInforead"},
      {"[1]", "oneMapInforead"},
      {spoiled([](auto&) {}).substr(0, 300), "oneMapInforead"},
      {R"({"onePieceInfos": 5})", "pieceinfos"},
      {R"({"onePieceInfos": "{\"Items\":[null]}"})", "pieceinfos"},
      {spoiled([](auto& board) { board.onePieceInfos.pop_back(); }), "pieceinfos  8 pieces of 9"},
      {spoiled([](auto& board) { board.onePieceInfos[1] = board.onePieceInfos[0]; }), "pieceinfos  piece 0_0 occurs"},
      {spoiled([](auto& board) { board.onePieceInfos[1].currentRow = 3; }), "pieceinfos  piece 3_0 is off"},
      {spoiled([](auto& board) { board.onePieceInfos[1].fragments = Fragments::MAX; }), "pieceinfos"},
      {spoiled([](auto& board) { board.onePieceInfos[1].pieceDirection = PieceDirection(-1); }), "pieceinfos"},
      {spoiled([](auto& board) { board.onePieceInfos[1].groupIndex = INT_MAX; }), "pieceinfos"},
      {spoiled([](auto& board) { board.oneGroupInfos[0].groupDirection = PieceDirection::MAX; }), "groupinfos"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { ReadBoard(one.first, 3); }, ThrowsMessage<UnreadableBoard>(StartsWith(one.second))) << one.first;
  }
}

}  // namespace
}  // namespace devava
