/*
 * Stores the games in progress and the finished ones. Saving replaces the picture's earlier save,
 * and finishing removes the save and adds a row to the wins, so a picture can have many wins. Both
 * paths first copy into files those saved rows that an earlier read could not make sense of,
 * because the delete that follows goes by picture name and would take them too.
 */
#include "app/game_times.h"
#include "engine/storage/files.h"
#include "store/devava_database.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

using sql::AsInfo;
using sql::Connection;
using sql::FailureLog;

// Takes the caller's connection so that the delete is part of the same Write as the insert that
// follows it.
void DeleteSave(Connection& connection, std::string_view puzzleName) {
  tables::kBuildingPuzzle.Delete(connection, "PuzzleName", std::string(puzzleName));
}

tables::WinRow WinOf(const BuildingPuzzleInfo& record) {
  tables::WinRow win;
  // The finish time is the moment of this call and is not taken from the record.
  win.finishTimeinfo = GameTimes::NowText();
  win.puzzleName = record.puzzleName;
  win.costTime = fmt::to_string(record.timeSpend);
  win.size = record.piecesCount;
  win.rotation = record.isRoutation;
  win.newPlayer = record.IsNewPlayer;
  win.GameReferrer = EnumName(record.gameReferrer);
  win.PiecesShape = EnumName(record.piecesShape);
  win.GameMode = EnumName(record.gameMode);
  return win;
}

}  // namespace

std::vector<std::shared_ptr<BuildingPuzzleInfo>> DevavaDatabase::GetBuildingPuzzleInformation() {
  std::vector<std::shared_ptr<BuildingPuzzleInfo>> saves;
  game->ForEach(
      tables::kBuildingPuzzle, AsInfo("GetBuildingPuzzleInformation:", FailureLog::kStatementThenMessage), {},
      [&](BuildingPuzzleInfo& save) { saves.push_back(std::make_shared<BuildingPuzzleInfo>(std::move(save))); });
  return saves;
}

bool DevavaDatabase::SetBuildingPuzzleInformation(const BuildingPuzzleInfo& record) {
  constexpr FailureLog kLog = AsInfo("SetBuildingPuzzleInformation:", FailureLog::kStatementThenMessage);
  // Has to come before the Write below, whose delete would remove the unreadable rows along with
  // the readable ones.
  KeepUnreadableRows(record.puzzleName);
  // The time stamp goes on a copy, so the caller's record keeps its old saveTimeinfo.
  BuildingPuzzleInfo save = record;
  save.saveTimeinfo = GameTimes::NowText();
  return game->Write(kLog, [&](Connection& connection) {
    // Deleting first keeps one row per picture name; an insert alone would add another at each
    // save.
    DeleteSave(connection, save.puzzleName);
    tables::kBuildingPuzzle.Insert(connection, save);
  });
}

std::optional<std::filesystem::path> DevavaDatabase::KeepUnreadableSave(const BuildingPuzzleInfo& record,
                                                                        std::string_view reason) {
  // The picture's name comes from the catalogue, so only its plain letters and digits reach the file's name.
  std::string picture;
  // Looks at the first 64 bytes at most and turns each byte that is not plain into "_": "ab/1.c"
  // becomes "ab_1_c", and a letter of two bytes in UTF-8 becomes "__".
  for (const char c : record.puzzleName.substr(0, std::min<size_t>(record.puzzleName.size(), 64))) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    picture += plain ? c : '_';
  }
  // An empty name still gives a usable file name, "Save-_.json".
  const std::filesystem::path name = GetTargetUri(fmt::format("Save-{}.json", picture.empty() ? "_" : picture));
  std::string whyNot;
  // On failure the result is empty and whyNot goes into the log; the caller is not stopped in
  // either case.
  const auto kept = files::KeepAside(name, record.mapInfo, {.extension = ".json"}, whyNot);
  if (kept) {
    logging::Error("The saved game of {} cannot be read ({}); a new board takes its place, and the save is kept as {}",
                   picture, reason, kept->string());
  } else {
    logging::Error(
        "The saved game of {} cannot be read ({}); a new board takes its place, and the save cannot be "
        "kept ({}), so the next save replaces it",
        picture, reason, whyNot);
  }
  return kept;
}

// Costs nothing until a read has found a saved row that it could not read.
void DevavaDatabase::KeepUnreadableRows(std::string_view puzzleName) {
  // Null means that no unreadable row is known for this table, which is the usual case and ends
  // the work here.
  const std::set<int64_t>* unreadable = game->UnreadableRows(tables::kBuildingPuzzle.name);
  if (!unreadable) return;
  // The texts are gathered first and the files written after the query has ended, so no file work
  // happens while the rows are being stepped through.
  std::vector<std::pair<int64_t, std::string>> texts;
  game->Run(AsInfo("KeepUnreadableRows:"), [&](Connection& connection) {
    connection.Query("SELECT rowid, MapInfo FROM BuildingPuzzle WHERE PuzzleName = ?", {std::string(puzzleName)},
                     [&](const sql::Cells& cells) {
                       const int64_t* row = std::get_if<int64_t>(&cells[0]);
                       // Readable rows of the same name are passed over, and so are rows already
                       // dealt with by an earlier call.
                       if (row && unreadable->contains(*row) && !keptSaves.contains(*row)) {
                         texts.emplace_back(*row, sql::TextOf(cells[1]));
                       }
                       // True asks for the next row, since several rows may carry the same name.
                       return true;
                     });
  });
  for (const auto& [row, text] : texts) {
    BuildingPuzzleInfo save;
    save.puzzleName = std::string(puzzleName);
    save.mapInfo = text;
    KeepUnreadableSave(save, "its row in the database");
    // Remembered by row id, so that a later call does not put the same row aside again.
    keptSaves.insert(row);
  }
}

// Unlike saving and finishing, this makes no copy of unreadable rows before it deletes.
bool DevavaDatabase::DeleteBuildingHistroy(std::string_view puzzleName) {
  return game->Write(AsInfo("DeleteHistroy:", "{1}{0}"),
                     [&](Connection& connection) { DeleteSave(connection, puzzleName); });
}

std::vector<std::shared_ptr<FinishPuzzleInfo>> DevavaDatabase::GetFinishPuzzleInformation() {
  std::vector<std::shared_ptr<FinishPuzzleInfo>> wins;
  game->ForEach(tables::kFinshPuzzleData, AsInfo("GetFinishPuzzleInformation:"), {},
                [&](FinishPuzzleInfo& win) { wins.push_back(std::make_shared<FinishPuzzleInfo>(std::move(win))); });
  return wins;
}

bool DevavaDatabase::SetFinishPuzzleInformation(const BuildingPuzzleInfo& record) {
  constexpr FailureLog kLog = AsInfo("SetFinishPuzzleInformation:", FailureLog::kStatementThenMessage);
  KeepUnreadableRows(record.puzzleName);
  return game->Write(kLog, [&](Connection& connection) {
    // The save goes and the win arrives in one Write; a finished picture is then no longer listed
    // as in progress.
    DeleteSave(connection, record.puzzleName);
    tables::kFinshPuzzleData.Insert(connection, WinOf(record));
  });
}

// Counts the rows with this name, one per finished game: a picture finished three times gives 3.
// Only the name column is asked for, as the other fields do not matter to the count.
int DevavaDatabase::GetFinishCount(std::string_view puzzleName) {
  const sql::Selection wins{.columns = {"PuzzleName"}, .where = "PuzzleName", .equals = std::string(puzzleName)};
  return std::ssize(game->ReadAll(tables::kFinshPuzzleData, AsInfo("GetFinishCount:"), wins));
}

}  // namespace devava
