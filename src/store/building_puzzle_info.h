#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game_kinds.h"
#include "config/pieces_count.h"
#include "engine/core/date_time.h"

namespace devava {

/// A game in progress.
struct BuildingPuzzleInfo {
  /// Progress in per cent.
  int finishPersent = 0;
  /// The picture's id.
  std::string puzzleName;
  /// The saved board, in the board's own format; empty for none.
  std::string mapInfo;
  std::string saveTimeinfo;
  std::string startTimeinfo;
  int ThisMapPlayCount = 1;
  /// Pieces a side; -1 until a size is set.
  int max_row = -1;
  int max_col = -1;
  GameReferrer gameReferrer = GameReferrer::NORMAL;
  PiecesCount piecesCount = PiecesCount::P_6X6;
  PiecesShape piecesShape = PiecesShape::RABET;
  GameMode gameMode = GameMode::OVERALL;
  bool isRoutation = false;
  /// Seconds played.
  float timeSpend = 0;
  /// Hints used.
  int TipCount = 0;
  /// 1 for the tutorial's record.
  int IsNewPlayer = 0;
  DateTime starttime;
  DateTime saveTime;

  /// Leaves `starttime`, the save time and `IsNewPlayer` alone.
  void SetData(std::string name, std::string startTimeText, std::string savedBoard, int hintsUsed, float secondsPlayed,
               bool rotated, PiecesShape shape, GameReferrer referrer, GameMode mode, PiecesCount size, int percent,
               int playCount);
  /// The mark is never taken back.
  void SetIsNewPlayer(bool isNewPlayer);
  /// Sets `max_row` and `max_col` too.
  void SetPiecesCount(PiecesCount size);
  /// Each sets the text, and the time that it reads as.
  void SetStartTimeinfo(std::string text);
  void SetSaveTimeinfo(std::string text);
};

/// By save time; games saved in the same second keep their order.
void SortLatestFirst(std::vector<std::shared_ptr<BuildingPuzzleInfo>>& games);

}  // namespace devava
