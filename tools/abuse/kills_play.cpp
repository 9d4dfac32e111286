#include "tools/abuse/kills_play.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "app/scene_utils.h"
#include "board/devava_puzzle_controller.h"
#include "board/save/saved_board.h"
#include "config/pieces_count.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/scene/layout.h"
#include "engine/storage/folders.h"
#include "home/banner/banner_control.h"
#include "home/banner/daily_event.h"
#include "home/banner/my_scroll_loop.h"
#include "home/daily/daily_item_view.h"
#include "home/daily/today_puzzle_daily.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "rewards/wheel/wheel.h"
#include "rewards/win/next_image.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"
#include "store/devava_database.h"
#include "tests/support/ad_steps.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/wheel_steps.h"
#include "tests/support/win_steps.h"

namespace devava::kills {
namespace {

namespace fs = std::filesystem;

constexpr char kGameFile[] = "DevavaGameCache.db";
constexpr char kPictureFile[] = "ImageCache.db";

/// A check that does not hold.
class Broken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Check(bool holds, std::string_view what) {
  if (!holds) throw Broken(std::string(what));
}

class Reporter {
 public:
  explicit Reporter(int pipe) : pipe(pipe) {}

  void operator()(const std::string& line) const {
    const std::string whole = line + '\n';
    if (write(pipe, whole.data(), whole.size()) < 0) _exit(3);
  }

 private:
  int pipe;
};

/// Both files pass SQLite's own check, as a start finds them: opening for writing rolls back a half-done write.
void CheckDatabases(const fs::path& data) {
  for (const char* name : {kGameFile, kPictureFile}) {
    if (!fs::exists(data / name)) continue;
    SQLite::Database file((data / name).string(), SQLite::OPEN_READWRITE);
    const std::string verdict = file.execAndGet("PRAGMA integrity_check").getString();
    Check(verdict == "ok", fmt::format("{} fails its integrity check: {}", name, verdict));
  }
}

/// Every reply of the packaged seed is in the game database, also after a first start that was cut short.
void CheckSeed(const TestGame& game) {
  const std::string seedFile = (Folders::Packaged() / DevavaDatabase::Instance().DB_Init).string();
  SQLite::Database seed(seedFile, SQLite::OPEN_READONLY);
  for (const char* table : {"GroupNetData", "CateiorNetData"}) {
    const std::string query = fmt::format("SELECT NetId FROM {}", table);
    const std::vector<std::string> stored = game.SqlColumn(kGameFile, query);
    std::vector<std::string> missing;
    SQLite::Statement ids(seed, query);
    while (ids.executeStep()) {
      if (std::ranges::find(stored, ids.getColumn(0).getString()) == stored.end()) {
        missing.push_back(ids.getColumn(0).getString());
      }
    }
    Check(missing.empty(), fmt::format("the seed's {} of {} are missing", fmt::join(missing, ", "), table));
  }
}

std::shared_ptr<BuildingPuzzleInfo> StoredSave(std::string_view sid) {
  for (auto& save : DevavaDatabase::Instance().GetBuildingPuzzleInformation()) {
    if (save->puzzleName == sid) return save;
  }
  return nullptr;
}

int LockedIn(const BuildingPuzzleInfo& save) {
  const OneMapInfo board = ReadBoard(save.mapInfo, PiecesCountExtension::GetSide(save.piecesCount));
  return std::ranges::count_if(board.onePieceInfos, &OnePieceInfo::inLock_Map);
}

/// Each game reported as saved is there as reported, or as a later drop or its win left it; each won game stays won.
void CheckSaves(const Expectations& expected) {
  DevavaDatabase& store = DevavaDatabase::Instance();
  std::map<std::string, std::shared_ptr<BuildingPuzzleInfo>> saves;
  for (const auto& save : store.GetBuildingPuzzleInformation()) saves[save->puzzleName] = save;
  for (const auto& [sid, finished] : expected) {
    const auto save = saves.find(sid);
    const int wins = store.GetFinishCount(sid);
    if (finished.won) {
      Check(wins > 0, fmt::format("the win of {} is lost", sid));
      Check(save == saves.end(), fmt::format("{} was won, yet a save of it is back", sid));
      continue;
    }
    if (save == saves.end()) {
      Check(wins > 0, fmt::format("the save of {} with {} pieces locked is lost", sid, finished.locked));
      continue;
    }
    if (BoardHash(save->second->mapInfo) == finished.board) continue;
    int locked = -1;
    try {
      locked = LockedIn(*save->second);
    } catch (const UnreadableBoard& failure) {
      throw Broken(fmt::format("the save of {} cannot be read: {}", sid, failure.what()));
    }
    // A save that was being written as the game died is as good, if it reads and has lost no piece.
    Check(locked >= finished.locked,
          fmt::format("the save of {} has {} pieces locked, not the {} reported", sid, locked, finished.locked));
  }
}

int64_t Count(const TestGame& game, const std::string& query) {
  return strings::Parse<int64_t>(game.SqlColumn(kGameFile, query).at(0)).value_or(-1);
}

/// The rows that one transaction writes together are all there or none of them; a prize claimed later never comes
/// without what it is the prize of.
void CheckLedgers(const TestGame& game) {
  const auto sorted = [&](const std::string& query) {
    auto column = game.SqlColumn(kGameFile, query);
    std::ranges::sort(column);
    return column;
  };
  Check(sorted("SELECT Tag FROM OrderData WHERE DoWhat IN ('NoADBuyPuzzle', 'ADBuyPuzzle')") ==
            sorted("SELECT PuzzleName FROM UnLockData"),
        "a picture was paid for without being unlocked, or unlocked without being paid for");
  const int64_t toolPrices =
      Count(game,
            "SELECT COUNT(*) FROM OrderData WHERE DoWhat IN ('NoADBuyTip', 'ADBuyTip', 'NoADBuyPreview', "
            "'ADBuyPreview')");
  const int64_t toolPacks = Count(game, "SELECT COUNT(*) FROM ToolsData WHERE Source IN ('noADbuy', 'ADbuy')");
  Check(toolPrices == toolPacks, fmt::format("{} tool packs are paid for, but {} delivered", toolPrices, toolPacks));
  const int64_t adCoins = Count(game, "SELECT COUNT(*) FROM OrderData WHERE DoWhat = 'EarnFreeCoins'");
  const int64_t adsSeen = Count(game, "SELECT CAST(TOTAL(DaySeeCount) AS INTEGER) FROM EveryDaySeeAD");
  Check(adCoins == adsSeen, fmt::format("{} free-coin ads are counted, but {} paid", adsSeen, adCoins));

  const int64_t wheelChests =
      Count(game, "SELECT COUNT(*) FROM TurnTable WHERE TurnFreeTodayCount = '0' AND TurnADFreeTodayCount = '0'");
  const int64_t chestCoins = Count(game, "SELECT COUNT(*) FROM OrderData WHERE DoWhat = 'TurbtableBounsCoin'");
  Check(wheelChests == chestCoins, fmt::format("{} wheel chests are booked, but {} paid", wheelChests, chestCoins));
  const int64_t spins = Count(game,
                              "SELECT COUNT(*) FROM TurnTable WHERE TurnFreeTodayCount = '1' OR "
                              "TurnADFreeTodayCount = '1'");
  const int64_t spinPrizes = Count(game, "SELECT COUNT(*) FROM OrderData WHERE DoWhat = 'TurbtableCoin'") +
                             Count(game, "SELECT COUNT(*) FROM ToolsData WHERE Source = 'Turbtable'");
  Check(spinPrizes <= spins, fmt::format("{} wheel prizes are paid for {} spins", spinPrizes, spins));

  const int64_t wins = Count(game, "SELECT CAST(TOTAL(TodayCount) AS INTEGER) FROM WinRewardData");
  const int64_t stored = Count(game, "SELECT COUNT(*) FROM FinshPuzzleData");
  Check(wins <= stored, fmt::format("{} wins are counted, but {} stored", wins, stored));
  const int64_t winClaims =
      Count(game, "SELECT COUNT(DISTINCT OrderTime) FROM OrderData WHERE DoWhat LIKE 'Win\\_%' ESCAPE '\\'");
  Check(winClaims <= wins, fmt::format("win coins are paid {} times for {} wins", winClaims, wins));
  const int64_t winChests = Count(game, "SELECT CAST(TOTAL(TodayBonusCount) AS INTEGER) FROM WinRewardData");
  const int64_t winChestCoins = Count(game, "SELECT COUNT(*) FROM OrderData WHERE DoWhat = 'WinBounsCoin'");
  Check(winChestCoins <= winChests, fmt::format("{} win chests are paid for {} booked", winChestCoins, winChests));
}

/// The coin ledger: its sum and its number of rows.
FinishedCoins Ledger(const TestGame& game) {
  return {Count(game, "SELECT COUNT(*) FROM OrderData"),
          Count(game, "SELECT CAST(TOTAL(Variation) AS INTEGER) FROM OrderData")};
}

/// The balance that the game holds is the sum of its coin ledger, whose rows only grow: the rows that a finished step
/// left are all there, and sum as they did.
void CheckCoins(const TestGame& game, const FinishedCoins& finished) {
  const FinishedCoins now = Ledger(game);
  Check(GameConfiguration::Instance().GetCoinData() == now.balance,
        fmt::format("the game holds {} coins, but its coin ledger sums to {}",
                    GameConfiguration::Instance().GetCoinData(), now.balance));
  Check(now.rows >= finished.rows,
        fmt::format("the coin ledger has {} rows, but {} were finished", now.rows, finished.rows));
  const int64_t kept = Count(
      game, fmt::format("SELECT CAST(TOTAL(Variation) AS INTEGER) FROM (SELECT Variation FROM OrderData ORDER BY rowid "
                        "LIMIT {})",
                        finished.rows));
  Check(kept == finished.balance, fmt::format("the first {} rows of the coin ledger sum to {}, not the {} finished",
                                              finished.rows, kept, finished.balance));
}

/// The sizes that a board is started in: mostly the smallest, which the player often solves, and now and then any.
PiecesCount AnySize() {
  return Random::Int(0, 2) == 0 ? PiecesCount::P_3X3
                                : static_cast<PiecesCount>(Random::Int(0, static_cast<int>(PiecesCount::Max)));
}

/// The day of a life: one day later than the last, within February to June of each year from 2022, so that many lives
/// fall in a festival (February, and March from the 11th) and each has its spins and free coins.
DateTime DayOfLife(int life) {
  constexpr int kFirstDay = 28;  // 2022/03/01, after the 28 days of February
  int year = 2022;
  int day = kFirstDay + life;
  for (;;) {
    const DateTime first(year, 2, 1, 10, 0, 0);
    const int days = static_cast<int>((DateTime(year, 7, 1, 10, 0, 0) - first).TotalDays() + 0.5);
    if (day < days) return first.AddDays(day);
    day -= days;
    ++year;
  }
}

bool SpringFestivalIsOpen() {
  const FestivalData* festival = Activity_DataManger::Instance().Festival(Activity_type::ActivityName_ChunJiJieRi_2022);
  return festival && festival->GetNowIs_Open();
}

/// The pictures of the first group of the spring festival's page, in the order of its cells; none outside it.
std::vector<std::string> FestivalPictures() {
  if (!SpringFestivalIsOpen()) return {};
  const auto groups = Activity_DataManger::Instance().Festival(Activity_type::ActivityName_ChunJiJieRi_2022)->Groups();
  std::vector<std::string> sids;
  if (!groups.empty()) {
    for (const OneCategory& entry : groups.front()->oneCategorys) sids.push_back(entry.PuzzleSid);
  }
  return sids;
}

/// Today's daily picture and those of the few days before it, which the daily tab lists first.
std::vector<std::string> DailyPictures() {
  const GameConfiguration& model = GameConfiguration::Instance();
  DailyDate date;
  const PuzzleInfoPtr today = model.GetDailyNearlyPuzzleinfo(date);
  if (!today) return {};
  std::vector<std::string> sids{today->PuzzleSid};
  for (int day = date.day - 1; day >= std::max(1, date.day - 3); --day) {
    if (const PuzzleInfoPtr before = model.GetDailyPuzzleInfoByDate(date.year, date.month, day)) {
      sids.push_back(before->PuzzleSid);
    }
  }
  return sids;
}

bool HasSave(const std::string& sid) {
  GameConfiguration& model = GameConfiguration::Instance();
  model.GetBuildingPuzzleInfo();
  return !sid.empty() && model.GetOneBuildingPuzzleInfo(sid) != nullptr;
}

/// The play: each step begins and ends at home.
class Player {
 public:
  Player(TestGame& game, const Expectations& expected, Reporter report)
      : game(game), expected(expected), report(std::move(report)) {}

  void PlayForEver() {
    for (;;) {
      ReportCoins();
      LeaveFestivalPages();
      const int pick = Random::Int(0, 10);
      if (pick < 6) {
        PlayBoard();
      } else if (pick < 8) {
        SpinWheel();
      } else if (pick < 9) {
        BuyPicture();
      } else {
        EarnFreeCoins();
      }
    }
  }

  /// Opens the last saved game, and checks that the board is as the save says.
  void CheckRestoredBoard() {
    GameConfiguration& model = GameConfiguration::Instance();
    model.GetBuildingPuzzleInfo();
    const BuildingPuzzleInfoPtr saved = model.GetLastOneBuildingPuzzleInfo();
    if (!saved) return;
    const int locked = LockedIn(*saved);
    ContinuePuzzle(game);
    Check(Board()->GetFinishPiecesCount() == locked,
          fmt::format("{} comes back with {} pieces locked, not the {} saved", saved->puzzleName,
                      Board()->GetFinishPiecesCount(), locked));
    Leave();
  }

 private:
  /// Goes on with a saved game, or starts a picture that was never won; drops a few pieces, each saved. After a win
  /// it may go on with a saved game among the next pictures that the win offers. Those prefer pictures never played,
  /// but offline they are the games in progress (no other picture's thumbnail is at hand): so now and then, with
  /// another game in progress, the player loses the network before the winning drop, and finds it again after the
  /// win.
  void PlayBoard() {
    GameConfiguration& model = GameConfiguration::Instance();
    model.GetBuildingPuzzleInfo();
    if (model.GetLastOneBuildingPuzzleInfo() && Random::Int(0, 4) > 0) {
      ContinueSaved();
    } else if (!StartFresh()) {
      return;
    }
    for (;;) {
      const std::string sid = model.chooseMapname;
      if (Random::Int(0, 3) == 0) UseOrBuyHints(sid);
      // A player near the end plays on to the win; on a small festival's board, now and then after seeing to what
      // the win will offer.
      const int left = PiecesCountExtension::GetPieceAllCount(Board()->piecesCount) - Board()->GetFinishPiecesCount();
      bool arranged = false;
      if (left <= 16 && model.gameReferrer == GameReferrer::ACTIVITY && Random::Int(0, 2) == 0) {
        const std::optional<bool> onBoard = SaveWhatTheWinWillOffer(sid);
        if (!onBoard) return;
        arranged = *onBoard;
      }
      const bool toTheWin = left <= 4 || arranged;
      for (int drops = toTheWin ? left : Random::Int(1, 4); drops > 0 && !Board()->GetIsAlreadyWin(); --drops) {
        PlacePiece(game, NextPiece());
        if (Board()->GetIsAlreadyWin()) break;
        ReportSave(sid);
      }
      if (!Board()->GetIsAlreadyWin()) return Leave();
      game.WaitForScene(SceneUtils::WinScene);
      report("won " + sid);
      ClaimWin(game);
      if ((arranged ? Random::Int(0, 4) > 0 : Random::Int(0, 2) == 0) && ContinueFromWin()) {
        CheckContinued("a next picture of the win");
        continue;
      }
      game.Tap("TopBottomGroup/CloseButton");
      return ReachHome();
    }
  }

  /// The win's next pictures are pictures never played, while there are any: the first is one of the festival's page
  /// after a festival's picture, the others of the catalogue. A game in progress comes only once the page has no
  /// unplayed picture left. When the board is a festival's picture, the player leaves it and plays a piece of each
  /// unplayed picture that the page would offer, until what it offers is a saved game, and comes back through the
  /// page. Answers whether the win will offer a saved game, or none when the player is left at home.
  std::optional<bool> SaveWhatTheWinWillOffer(const std::string& sid) {
    if (GameConfiguration::Instance().gameReferrer != GameReferrer::ACTIVITY || !SpringFestivalIsOpen()) return false;
    const FestivalData* festival =
        Activity_DataManger::Instance().Festival(Activity_type::ActivityName_ChunJiJieRi_2022);
    const PuzzleInfoPtr won = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
    const std::vector<std::string> pictures = FestivalPictures();
    if (!won || std::ranges::find(pictures, sid) == pictures.end()) return false;
    bool left = false;
    for (size_t played = 0; played < pictures.size(); ++played) {
      const PuzzleInfoPtr next = festival->GetOneReCommand(won, {sid});
      if (!next || std::ranges::find(pictures, next->PuzzleSid) == pictures.end()) break;
      if (HasSave(next->PuzzleSid)) {
        if (!left) return true;
        break;
      }
      if (!std::exchange(left, true)) Leave();
      started.insert(next->PuzzleSid);
      StartPuzzle(game, {.size = AnySize(),
                         .rotation = Random::Int(0, 2) == 0,
                         .sid = next->PuzzleSid,
                         .referrer = GameReferrer::ACTIVITY});
      PlacePiece(game, NextPiece());
      ReportSave(next->PuzzleSid);
      Leave();
    }
    if (!left) return false;
    // Out of sight on the page after all, it waits for another visit.
    if (!ContinueFromFestival(sid)) return std::nullopt;
    CheckContinued("a festival cell");
    const PuzzleInfoPtr next = festival->GetOneReCommand(won, {sid});
    return next && HasSave(next->PuzzleSid);
  }

  /// A picture of the feed, of the daily tab or of the festival's page, in any size, turned or not.
  bool StartFresh() {
    std::string sid;
    GameReferrer referrer = GameReferrer::NORMAL;
    // The festival's page, while it is open, draws the player most.
    const int pick = Random::Int(0, 5);
    if (SpringFestivalIsOpen() && pick < 3) {
      sid = Untouched(FestivalPictures());
      referrer = GameReferrer::ACTIVITY;
    } else if (pick < 2) {
      sid = Untouched(DailyPictures());
      referrer = GameReferrer::EVERYDAY;
    }
    if (sid.empty()) {
      sid = FreshPicture();
      referrer = GameReferrer::NORMAL;
    }
    if (sid.empty()) return false;
    started.insert(sid);
    // The festival's pictures are mostly small, so that they are won and what follows a festival's win is played.
    const PiecesCount size =
        referrer == GameReferrer::ACTIVITY && Random::Int(0, 2) == 0 ? PiecesCount::P_3X3 : AnySize();
    StartPuzzle(game, {.size = size, .rotation = Random::Int(0, 2) == 0, .sid = sid, .referrer = referrer});
    return true;
  }

  /// The first of them that was never played here.
  std::string Untouched(const std::vector<std::string>& sids) const {
    const auto fresh = std::ranges::find_if(sids, [&](const std::string& sid) {
      return !expected.contains(sid) && !started.contains(sid) && !HasSave(sid) &&
             DevavaDatabase::Instance().GetFinishCount(sid) == 0;
    });
    return fresh == sids.end() ? "" : *fresh;
  }

  /// Goes on with a saved game as a player may: through the continue dialog of its picture on the home feed, among
  /// the games in progress of My Puzzles, on today's card or a day's cell of the daily tab, on the daily card of the
  /// feed's banner or on a cell of the festival's page; through the resume window over the feed, which offers the
  /// newest, or straight to the newest. The board must be the game as it was saved.
  void ContinueSaved() {
    // The player goes where a saved game shows, now and then straight on; a way that shows none after all is passed
    // over for another.
    std::vector<int> ways{0, 1, 2};
    const std::vector<std::string> daily = DailyPictures();
    if (!daily.empty() && HasSave(daily.front())) ways.insert(ways.end(), {3, 5});
    if (std::ranges::any_of(daily, HasSave)) ways.push_back(4);
    // The festival's page draws the player most while it is open.
    if (std::ranges::any_of(FestivalPictures(), HasSave)) ways.insert(ways.end(), {6, 6, 6});
    for (int tries = 0; tries < 3 && Random::Int(0, 8) > 0; ++tries) {
      const int way = ways[Random::Int(0, static_cast<int>(ways.size()))];
      if (const std::optional<std::string> name = ContinueOneWay(way)) return CheckContinued(*name);
    }
    GameConfiguration::Instance().GetBuildingPuzzleInfo();
    ContinuePuzzle(game);
    CheckContinued("a jump");
  }

  /// Answers the way, or none when it shows no saved game.
  std::optional<std::string> ContinueOneWay(int way) {
    const auto took = [](bool continued, const char* name) {
      return continued ? std::optional<std::string>(name) : std::nullopt;
    };
    switch (way) {
      case 0: return took(ContinueFromFeed(), "the continue dialog on the feed");
      case 1: return took(ContinueFromMyPuzzles(), "the continue dialog of My Puzzles");
      case 2: return took(ContinueFromResumeWindow(), "the resume window");
      case 3: return took(ContinueFromTodaysCard(), "today's daily card");
      case 4: return took(ContinueFromDailyCell(), "a daily cell");
      case 5: return took(ContinueFromBanner(), "the banner's daily card");
      default: return took(ContinueFromFestival(), "a festival cell");
    }
  }

  /// Answers false when the feed does not show a picture that has a saved game.
  bool ContinueFromFeed() {
    GameConfiguration& model = GameConfiguration::Instance();
    model.GetBuildingPuzzleInfo();
    const HomePuzzleInfoList& feed = model.showHomePuzzleInfos;
    std::vector<int> saved;
    for (int index = 0; index < std::ssize(feed); ++index) {
      if (model.GetOneBuildingPuzzleInfo(feed[index]->puzzleName)) saved.push_back(index);
    }
    if (saved.empty()) return false;
    const int index = saved[Random::Int(0, static_cast<int>(saved.size()))];
    const std::string sid = feed[index]->puzzleName;
    ToGallery();
    ContinueThroughDialog(sid, [&] { return ShowFeedPicture(game, index)->Child("EveryItem"); });
    return true;
  }

  /// Answers false when My Puzzles lists no game in progress.
  bool ContinueFromMyPuzzles() {
    LeaveFestivalPages();
    OpenHomeTab(game, HomeTabId::MyPuzzles);
    game.Wait(1s);
    const auto listed = [&] {
      std::vector<Handle<Object>> faces;
      for (const Handle<Object>& cell : game.Get<UICircularScrollView>("InProgresScrollView")->AllShowGameObject()) {
        if (game.CanTap(cell->Child("EveryItem"))) faces.push_back(cell->Child("EveryItem"));
      }
      return faces;
    };
    const std::vector<Handle<Object>> faces = listed();
    if (faces.empty()) return false;
    const size_t pick = Random::Int(0, static_cast<int>(faces.size()));
    const std::string sid = faces[pick]->Parent()->Get<PictureCell>()->OfferedSid();
    ContinueThroughDialog(sid, [&] {
      const std::vector<Handle<Object>> now = listed();
      const auto face = std::ranges::find_if(
          now, [&](const Handle<Object>& one) { return one->Parent()->Get<PictureCell>()->OfferedSid() == sid; });
      Check(face != now.end(), fmt::format("{} left the games in progress of My Puzzles", sid));
      return *face;
    });
    return true;
  }

  /// Taps the picture, which has a saved game, until its continue dialog opens, and continues. A picture that moves
  /// under the finger takes no tap, and the player taps again; one that stood still must open the dialog.
  void ContinueThroughDialog(const std::string& sid, const std::function<Handle<Object>()>& face) {
    constexpr int kLooks = 3;
    for (int look = 1;; ++look) {
      const Handle<Object> tapped = face();
      const Vec2 before = game.CentreOf(tapped);
      game.Tap(tapped);
      const bool moved = !tapped->IsActive() || glm::distance(game.CentreOf(tapped), before) >= 1;
      for (int frame = 0; frame < 60 && !game.IsShown("PlayPuzzlePanel/ContinueButton"); ++frame) game.Step();
      Check(!game.IsShown("SelectionPanel"),
            fmt::format("a tap on {}, which has a saved game, opened the start dialog", sid));
      if (game.IsShown("PlayPuzzlePanel/ContinueButton")) break;
      Check(moved, fmt::format("a tap on {}, which has a saved game and stood still, opened no continue dialog", sid));
      Check(look < kLooks, fmt::format("the picture {} moved under each of {} taps", sid, kLooks));
    }
    // The dialog takes taps once it has popped up.
    game.Wait(0.4s);
    game.Tap("PlayPuzzlePanel/ContinueButton");
    WaitForPlay(game);
    const std::string& opened = GameConfiguration::Instance().chooseMapname;
    Check(opened == sid, fmt::format("the continue dialog of {} opened {}", sid, opened));
  }

  /// Answers false when today's card of the daily tab has no saved game.
  bool ContinueFromTodaysCard() {
    LeaveFestivalPages();
    OpenHomeTab(game, HomeTabId::Daily);
    const Handle<TodayPuzzle_Daily> card = game.Get<TodayPuzzle_Daily>("TodayInfo");
    // The card looks for its picture, and shows the game's progress once it has it.
    for (int frame = 0; frame < 300 && !game.IsShown("TodayInfo/Mask/BuildingImage/Num"); ++frame) game.Step();
    const std::string sid = card->mNowDaily_Puzzleinfo ? card->mNowDaily_Puzzleinfo->PuzzleSid : "";
    if (!HasSave(sid) || !game.IsShown("TodayInfo/Mask/BuildingImage/Num")) return false;
    game.Wait(0.5s);
    ContinueThroughDialog(sid, [&] { return game.Get("TodayInfo"); });
    return true;
  }

  /// Answers false when no cell in sight on the daily tab has a saved game.
  bool ContinueFromDailyCell() {
    LeaveFestivalPages();
    OpenHomeTab(game, HomeTabId::Daily);
    game.Wait(1s);
    const auto inSight = [&](const std::string& sid) -> Handle<Object> {
      for (const Handle<DailyItem_View>& cell : game.All<DailyItem_View>()) {
        const Handle<Object> face = cell->Child("EveryItem");
        if (cell->OfferedSid() == sid && cell->puzzleInfo && cell->puzzleInfo->thumbnail && game.CanTap(face)) {
          return face;
        }
      }
      return nullptr;
    };
    std::vector<std::string> saved;
    for (const Handle<DailyItem_View>& cell : game.All<DailyItem_View>()) {
      if (HasSave(cell->OfferedSid()) && inSight(cell->OfferedSid())) saved.push_back(cell->OfferedSid());
    }
    if (saved.empty()) return false;
    const std::string sid = saved[Random::Int(0, static_cast<int>(saved.size()))];
    ContinueThroughDialog(sid, [&] {
      const Handle<Object> face = inSight(sid);
      Check(face != nullptr, fmt::format("the daily cell of {} went out of sight", sid));
      return face;
    });
    return true;
  }

  /// Answers false when the banner's daily card has no saved game, or does not come into sight.
  bool ContinueFromBanner() {
    ToGallery();
    const auto feed = game.Get<UICircularScrollView>("GalleryScrollView");
    feed->ShowItem(0);
    // The banner lays out its cards once the feed has come, and the daily card finds its picture.
    const Handle<MyScrollLoop> pager = game.Get<BannerControl>("GalleryScrollView/Content/Banner")->Pager();
    const auto daily = [&]() -> Handle<DailyEvent> {
      for (const Handle<Object>& page : pager->prefabs) {
        if (const auto card = page->Get<DailyEvent>(); card && card->mNowDaily_Puzzleinfo) return card;
      }
      return nullptr;
    };
    for (int frame = 0; frame < 180 && !daily(); ++frame) game.Step();
    const Handle<DailyEvent> card = daily();
    if (!card || !HasSave(card->mNowDaily_Puzzleinfo->PuzzleSid)) return false;
    const std::string sid = card->mNowDaily_Puzzleinfo->PuzzleSid;
    // The banner turns its pages by itself: the player waits for the daily one.
    for (int frame = 0; frame < 900 && !game.CanTap(card->object); ++frame) game.Step();
    if (!game.CanTap(card->object)) return false;
    ContinueThroughDialog(sid, [&] { return card->object; });
    return true;
  }

  /// Answers false outside the spring festival, or when no cell in sight on the first group of its page has a saved
  /// game (of `wanted`, if it is given).
  bool ContinueFromFestival(const std::string& wanted = "") {
    const std::vector<std::string> pictures = FestivalPictures();
    if (std::ranges::none_of(pictures, HasSave)) return false;
    ToGallery();
    const std::string cells = OpenSpringFestivalsFirstGroup(game);
    std::vector<int> saved;
    for (int index = 0; index < std::ssize(pictures); ++index) {
      if (HasSave(pictures[index]) && (wanted.empty() || pictures[index] == wanted) &&
          game.CanTap(fmt::format("{}{}/EveryItem", cells, index))) {
        saved.push_back(index);
      }
    }
    if (saved.empty()) return false;
    const int index = saved[Random::Int(0, static_cast<int>(saved.size()))];
    ContinueThroughDialog(pictures[index], [&] { return game.Get(fmt::format("{}{}/EveryItem", cells, index)); });
    return true;
  }

  /// On the page of the next pictures after a win. Answers false when none of them has a saved game.
  bool ContinueFromWin() {
    WaitForWinPage(game);
    game.Wait(1s);
    const auto card = [&](const std::string& sid) -> Handle<Object> {
      for (const Handle<NextImage>& next : game.All<NextImage>()) {
        if (next->OfferedSid() == sid && game.CanTap(next->object)) return next->object;
      }
      return nullptr;
    };
    std::vector<std::string> saved;
    std::vector<std::string> offered;
    for (const Handle<NextImage>& next : game.All<NextImage>()) {
      if (!next->OfferedSid().empty()) offered.push_back(next->OfferedSid());
      if (HasSave(next->OfferedSid()) && card(next->OfferedSid())) saved.push_back(next->OfferedSid());
    }
    report(fmt::format("the win offers {} ({} of them saved games)", fmt::join(offered, " "), saved.size()));
    if (saved.empty()) return false;
    // A card of a saved game goes straight on with it, with no continue dialog, now and then after an ad.
    const std::string sid = saved[Random::Int(0, static_cast<int>(saved.size()))];
    const Handle<Object> face = card(sid);
    Check(face != nullptr, fmt::format("the win's card of {} went away", sid));
    game.Tap(face);
    WaitForPlay(game);
    const std::string& opened = GameConfiguration::Instance().chooseMapname;
    Check(opened == sid, fmt::format("the win's card of {} opened {}", sid, opened));
    return true;
  }

  /// The festival's pages open over the feed; the player goes back out of them.
  void LeaveFestivalPages() {
    for (const char* page : {"Activity_ChunJiJieRi_Heng_One_Selection", "Activity_ChunJiJieRi_2022_Selection"}) {
      const std::string back = std::string(page) + "/BackButton";
      if (!game.IsShown(back)) continue;
      game.Tap(back);
      game.WaitUntilGone(page);
      game.Wait(0.3s);
    }
  }

  /// Answers false when the window is not there.
  bool ContinueFromResumeWindow() {
    ToGallery();
    game.Wait(0.3s);
    if (!game.IsShown("SuspensionPlayButton") || !game.CanTap("SuspensionPlayButton")) return false;
    GameConfiguration& model = GameConfiguration::Instance();
    model.GetBuildingPuzzleInfo();
    const BuildingPuzzleInfoPtr newest = model.GetLastOneBuildingPuzzleInfo();
    game.Tap("SuspensionPlayButton");
    WaitForPlay(game);
    Check(newest && model.chooseMapname == newest->puzzleName,
          fmt::format("the resume window opened {}, not the newest saved game", model.chooseMapname));
    return true;
  }

  /// The board that a continue opened is its saved game: the size, the mode and the locked pieces.
  void CheckContinued(std::string_view way) {
    const GameConfiguration& model = GameConfiguration::Instance();
    report(fmt::format("continued {} {} through {}", model.chooseMapname, EnumName(model.piecesCount), way));
    const auto save = StoredSave(model.chooseMapname);
    Check(save != nullptr, fmt::format("{} was continued without a saved game", model.chooseMapname));
    const auto turned = [](bool on) { return on ? "turned" : "upright"; };
    Check(model.piecesCount == save->piecesCount && model.gameMode == save->gameMode &&
              model.isRotation == save->isRoutation && Board()->piecesCount == save->piecesCount &&
              Board()->isRotation == save->isRoutation,
          fmt::format("{} was saved as {} {} {}, and continues as {} {} {} on a board of {} {}", save->puzzleName,
                      EnumName(save->piecesCount), EnumName(save->gameMode), turned(save->isRoutation),
                      EnumName(model.piecesCount), EnumName(model.gameMode), turned(model.isRotation),
                      EnumName(Board()->piecesCount), turned(Board()->isRotation)));
    Check(Board()->GetFinishPiecesCount() == LockedIn(*save),
          fmt::format("{} continues with {} pieces locked, not the {} saved", save->puzzleName,
                      Board()->GetFinishPiecesCount(), LockedIn(*save)));
  }

  /// Tells the parent what the coin ledger holds once it changed, after checking that the game holds its sum.
  void ReportCoins() {
    const FinishedCoins now = Ledger(game);
    const int held = GameConfiguration::Instance().GetCoinData();
    Check(held == now.balance,
          fmt::format("the game holds {} coins, but its coin ledger sums to {}", held, now.balance));
    if (now.rows == coins.rows && now.balance == coins.balance) return;
    coins = now;
    report(fmt::format("coins {} {}", now.rows, now.balance));
  }

  /// A payment that finished: the balance moved as it should, and the ledger is reported.
  /// The ledger goes first, so that a kill after the "paid" line cannot keep the payment from being held.
  void Paid(std::string_view what, int before, std::function<bool(int)> holds, std::string_view should) {
    const int after = GameConfiguration::Instance().GetCoinData();
    Check(holds(after - before),
          fmt::format("the payment {} changed the balance from {} to {}; it should {}", what, before, after, should));
    ReportCoins();
    report(fmt::format("paid {}", what));
  }

  /// A hint places a piece; without one, the button offers a pack for coins.
  void UseOrBuyHints(const std::string& sid) {
    GameConfiguration& model = GameConfiguration::Instance();
    if (model.GetToolData_Count(GameConfiguration::Tool::Tip) > 0) {
      game.Tap("tipButton");
      game.Wait(1.5s);
      if (!Board()->GetIsAlreadyWin()) ReportSave(sid);
      return;
    }
    const int before = model.GetCoinData();
    if (before < 200) return;
    game.Tap("tipButton");
    game.WaitFor("NoADBuy");
    game.Tap("NoADBuy");
    game.WaitUntilGone("RewardPanel");
    Paid(
        "hints", before, [](int change) { return change < 0; }, "fall");
  }

  Handle<Piece> NextPiece() {
    const PieceList loose = Board()->GetNoParentPanel()->GetAllInDescendants<Piece>();
    return loose.empty() ? FirstInTray() : loose.back();
  }

  std::string FreshPicture() {
    GameConfiguration& model = GameConfiguration::Instance();
    std::vector<std::string> free;
    for (const auto& picture : model.showHomePuzzleInfos) {
      const std::string& sid = picture->puzzleName;
      if (model.GetOneIsFree(sid) && !model.GetOneIsMysterious(sid) && !expected.contains(sid) &&
          !started.contains(sid) && DevavaDatabase::Instance().GetFinishCount(sid) == 0) {
        free.push_back(sid);
      }
    }
    if (free.empty()) return "";
    started.insert(free.front());
    return free.front();
  }

  /// Leaving saves too.
  void Leave() {
    const std::string sid = GameConfiguration::Instance().chooseMapname;
    Board()->BackHome();
    ReachHome();
    ReportSave(sid);
  }

  /// The way home may pass an interstitial, which a player closes.
  void ReachHome() {
    game.WaitUntil([&] { return game.IsShown("AdCard/Close") || game.Scene() == SceneUtils::Home; });
    if (game.IsShown("AdCard/Close")) CloseAdAfter(game, 0.5s);
    WaitForHome(game);
  }

  void ReportSave(const std::string& sid) {
    const auto save = StoredSave(sid);
    Check(save != nullptr, fmt::format("playing {} left no save", sid));
    report(fmt::format("saved {} {} {}", sid, LockedIn(*save), BoardHash(save->mapInfo)));
  }

  void SpinWheel() {
    const Handle<Wheel> wheel = OpenWheel(game);
    // A chest that a kill kept from being collected waits for it.
    SettleWheel();
    CollectChest();
    if (game.IsShown("spinbutton") && game.IsInteractable("spinbutton")) {
      const int before = GameConfiguration::Instance().GetCoinData();
      game.Tap("spinbutton");
      game.WaitUntil([&] { return wheel->State() == Wheelstate::max; });
      game.Wait(0.4s);
      const Vec2 claim = game.CentreOf("Clamp");
      for (int tap = 0; tap < 3; ++tap) game.TapAt(claim);
      Paid(
          "spin", before, [](int change) { return change >= 0; }, "not fall");
      SettleWheel();
      CollectChest();
    }
    game.WaitFor("Spin/close");
    game.Tap("Spin/close");
    game.WaitUntilGone("BigWheel");
  }

  /// The growing bar of the chest holds the wheel still, and may end in the chest.
  void SettleWheel() {
    game.WaitUntil([&] { return WheelSettled() || game.IsShown("ScrollBarBG"); });
    if (!game.IsShown("ScrollBarBG")) return;
    game.WaitUntil([&] { return WheelSettled() || !game.IsShown("ScrollBarBG"); });
    if (!game.IsShown("BigWheel/Spin")) game.Wait(1s);
    game.WaitUntil([&] { return WheelSettled(); });
  }

  bool WheelSettled() const {
    return game.IsShown("BoxspinePanel") ||
           (game.IsShown("BigWheel/Spin") && !game.IsShown("ScrollBarBG") && !game.IsShown("RewardShow"));
  }

  void CollectChest() {
    if (!game.IsShown("BoxspinePanel")) return;
    game.WaitFor("BoxClamp");
    const int before = GameConfiguration::Instance().GetCoinData();
    for (int tap = 0; tap < 3; ++tap) game.TapAt(game.CentreOf("BoxClamp"));
    game.WaitUntilGone("BoxspinePanel");
    Paid(
        "chest", before, [](int change) { return change >= 0; }, "not fall");
    game.WaitUntil([&] { return WheelSettled(); });
  }

  void BuyPicture() {
    GameConfiguration& model = GameConfiguration::Instance();
    const HomePuzzleInfoList& feed = model.showHomePuzzleInfos;
    const auto locked = std::ranges::find_if(feed, [&](const auto& one) { return IsLock(one->puzzleName); });
    if (locked == feed.end()) return;
    const PuzzleInfoPtr picture = model.GetOnePuzzleInfo((*locked)->puzzleName);
    if (!picture || model.GetCoinData() < picture->BasePrice) return EarnFreeCoins();
    ToGallery();
    OpenUnlockDialog(locked - feed.begin(), picture->PuzzleSid);
    // The dialog takes taps once it has slid in.
    game.Wait(0.5s);
    const int before = model.GetCoinData();
    game.Tap("UnlockthePuzzlePanel/NoADButton");
    game.WaitFor(Labelled("Start"));
    const int price = picture->BasePrice;
    Paid(
        picture->PuzzleSid, before, [price](int change) { return change == -price; },
        fmt::format("fall by the price, {}", price));
    started.insert(picture->PuzzleSid);
    game.Tap(Labelled("Start"));
    WaitForPlay(game);
    Leave();
  }

  /// Taps the locked picture at rest. A banner that comes in, or the feed laid out again, while the finger is down
  /// moves the picture from under it, and the game rightly takes no tap: the player looks again and taps again. A tap
  /// on a picture that stood still must open the dialog.
  void OpenUnlockDialog(int index, const std::string& sid) {
    constexpr int kLooks = 3;
    constexpr int kDialogFrames = 60;
    for (int look = 1;; ++look) {
      const Handle<PictureCell> cell = ShowFeedPicture(game, index);
      const Handle<Object> face = cell->Child("EveryItem");
      const Vec2 before = game.CentreOf(face);
      game.Tap(face);
      const bool moved = !face->IsActive() || glm::distance(game.CentreOf(face), before) >= 1;
      for (int frame = 0; frame < kDialogFrames; ++frame, game.Step()) {
        if (game.IsShown("UnlockthePuzzlePanel/NoADButton")) return;
      }
      // Said plainly, so that a failure tells the game's part from the tool's.
      const std::string offered = cell->OfferedSid();
      Check(moved, fmt::format("a tap on the feed's locked picture {} (its cell offers {}, {}), which stood still, "
                               "opened no unlock dialog",
                               sid, offered, IsLock(offered) ? "locked" : "not locked"));
      Check(look < kLooks, fmt::format("the locked picture {} moved under each of {} taps", sid, kLooks));
      report(fmt::format("retap {}: it moved from ({}, {}) under the finger", sid, before.x, before.y));
    }
  }

  void ToGallery() {
    LeaveFestivalPages();
    if (game.IsShown("GalleryPanel/CoinButton")) return;
    OpenHomeTab(game, HomeTabId::Gallery);
    game.WaitFor("GalleryPanel/CoinButton");
    game.Wait(0.5s);
  }

  void EarnFreeCoins() {
    ToGallery();
    game.Tap("GalleryPanel/CoinButton");
    game.Wait(0.5s);
    if (game.IsInteractable("EarnFreeCoinsPanel/RewardButton")) {
      const int before = GameConfiguration::Instance().GetCoinData();
      game.Tap("EarnFreeCoinsPanel/RewardButton");
      game.WaitFor("AdCard");
      game.Wait(3.2s);
      game.Tap("AdCard/Close");
      game.WaitUntilGone("AdCard");
      game.Step(3);
      // The ad pays as it closes; hasty taps after it pay nothing more.
      const Vec2 reward = game.CentreOf("EarnFreeCoinsPanel/RewardButton");
      for (int tap = 0; tap < 3; ++tap) game.TapAt(reward);
      Paid(
          "coins", before, [](int change) { return change > 0; }, "rise");
      game.Wait(2.5s);
    }
    game.Tap("EarnFreeCoinsPanel/ExitButton");
    game.Wait(0.5s);
  }

  TestGame& game;
  const Expectations& expected;
  Reporter report;
  std::set<std::string> started;
  /// As last reported: none yet, so that the ledger that a start finds is reported before the first step.
  FinishedCoins coins{-1, -1};
};

}  // namespace

size_t BoardHash(std::string_view text) { return std::hash<std::string_view>()(text); }

int Live(const fs::path& data, uint64_t seed, int life, const Expectations& expected, const FinishedCoins& coins,
         int pipe, bool checkOnly) {
  const Reporter report(pipe);
  try {
    CheckDatabases(data);
    TestGame game;
    game.options.dataFolder = data;
    game.options.seed = seed;
    // A day a life, so that each has its spins and free coins.
    game.options.now = DayOfLife(life);
    BootToHome(game, 2000);
    CheckDatabases(data);
    CheckSeed(game);
    CheckSaves(expected);
    CheckLedgers(game);
    CheckCoins(game, coins);
    Player player(game, expected, report);
    player.CheckRestoredBoard();
    report("ready");
    if (checkOnly) return 0;
    player.PlayForEver();
  } catch (const Broken& failure) {
    report(fmt::format("fail {}", failure.what()));
  } catch (const testing::AssertionException& failure) {
    report(fmt::format("fail the game could not be played on: {}", failure.what()));
  } catch (const std::exception& failure) {
    report(fmt::format("fail {}", failure.what()));
  }
  return 1;
}

}  // namespace devava::kills
