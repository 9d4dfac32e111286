/*
 * Plays a running game with random input and checks, after each action, that the game's state
 * still holds together. Play loops over Act, which picks an action by weighted chance; the actions
 * feed Input and advance the game through Step, which counts the frames. Lifted fingers are noted
 * on the way, and Play and NoteBoardEntry turn those notes into the permission that CheckGames
 * needs before it accepts a new game in place of an old one. Check compares the store and the
 * screen with what earlier checks kept. That memory outlasts one call of Play, while the flags
 * tied to one start of the game are reset there.
 */
#include "tools/abuse/random_player.h"

#include <array>

#include <CLI/CLI.hpp>

#include "board/devava_puzzle_controller.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/piece.h"
#include "board/save/saved_board.h"
#include "board/tray/list_grid.h"
#include "board/tray/list_manger.h"
#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "model/game_configuration.h"
#include "platform/platform_config.h"
#include "store/devava_database.h"
#include "store/tables.h"
#include "tools/drive/inspect.h"

namespace devava::abuse {
namespace {

// Counted in played frames: several short actions may pass between two readings of the store, and
// a wait of 600 frames gets one reading after it.
constexpr int64_t kBalanceEvery = 30;
/// A coin label and the balance that have both stood this long must agree: longer than any count of the coins.
constexpr int64_t kCoinsSettle = 300;
// A target whose visible part is narrower or lower than this is left out, such as a row scrolled
// off the screen but for a strip of 5.
constexpr float kSmallest = 8;

// A control is judged by its usability alone: one that is not usable is turned down before the
// interface tests are reached.
bool TakesPointer(const Component& component) {
  if (const auto* control = dynamic_cast<const ui::Control*>(&component)) return control->IsUsable();
  return dynamic_cast<const IPointerDown*>(&component) || dynamic_cast<const IPointerClick*>(&component) ||
         dynamic_cast<const IBeginDrag*>(&component) || dynamic_cast<const IPotentialDrag*>(&component) ||
         dynamic_cast<const IDrag*>(&component);
}

/// Close, back, cancel and skip buttons: what a player taps to leave.
bool Closes(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kStarts = {"Close", "Back", "Exit", "Cancel", "Later", "Skip"};
  // Both lists match by prefix and case, so "BackGround2" would pass as "Back" and has to be ruled
  // out here.
  static constexpr std::array<std::string_view, 4> kNot = {"BackGround", "Background", "Backdrop", "Closed"};
  const auto starts = [&](std::string_view start) { return name.starts_with(start); };
  return std::ranges::any_of(kStarts, starts) && std::ranges::none_of(kNot, starts);
}

// TapAt compares this text with the end of the latest action, so the point must stay last in the
// texts that describe a tap.
std::string Describe(Vec2 point) { return fmt::format("({:.0f},{:.0f})", point.x, point.y); }

std::string Describe(PiecesCount size, GameMode mode, bool rotation, int percent) {
  return fmt::format("{} {}{} at {} %", EnumName(size), EnumName(mode), rotation ? " rotated" : "", percent);
}

// CheckCoins compares rows by this text, so a change in one of these four fields makes a row count
// as lost.
std::string CoinRow(const AllCoinData& row) {
  return fmt::format("{} {} {} {}", row.Change, row.Todo, row.Time, row.Tag);
}

}  // namespace

RandomPlayer::RandomPlayer(const Settings& settings) : settings(settings), random(settings.seed) {}

// `frames` is a total over the player's life, not for this call: with 5000 played and 8000 given,
// about 3000 more follow. An action is not cut short, so the count may end past the limit.
std::optional<std::string> RandomPlayer::Play(Driver& game, int64_t frames) {
  driver = &game;
  // The count runs on from earlier games, so the faults of this one are those above this baseline.
  faultsAtStart = logging::FaultCount();
  watchedScreen.clear();
  closingTaps = 0;
  // Gives the new start its full allowance of untouchable frames, whatever the last game ended
  // with.
  touchableAt = played;
  // A start of the game ends the road of a restart.
  onBoard = startTapped = restartTapped = restartBoard = false;
  restartOf.clear();
  // A game starts with the network as its options say, and with ads as they come by default.
  networkOn = Http::Instance().IsNetworkOn();
  try {
    while (played < frames && !Application::IsQuitting()) {
      Act();
      // A restart names its picture as it opens the start dialog.
      if (std::exchange(restartTapped, false)) restartOf = GameConfiguration::Instance().chooseMapname;
      // Must come before Check: the action may already have saved the new game, and CheckGames
      // accepts it in place of the old one only if the restart has been noted.
      NoteBoardEntry();
      if (auto failure = Check()) return failure;
    }
  } catch (const std::exception& error) {
    return Failed(fmt::format("an exception escaped the game: {}", error.what()));
  }
  return Check();
}

// The count moves after the driver returns, so an exception in the middle of a step is reported
// with the frame at which the step began.
void RandomPlayer::Step(int frames) {
  driver->Step(frames);
  played += frames;
}

// An action noted before its input is fed is the one that a failure in its own frames will name.
void RandomPlayer::Remember(std::string action) {
  actions.push_back(fmt::format("{} {} {}", played, Scenes::Instance().CurrentName(), action));
  if (settings.trace) Say(stdout, actions.back() + "\n");
  if (actions.size() > settings.remembered) actions.pop_front();
}

void RandomPlayer::Act() {
  // At the default of 0.0005 this is one action in 2000 on average. No frame is stepped here; the
  // loop in Play sees that the game is quitting and ends.
  if (Chance(settings.quitting)) {
    Remember("quit");
    return Application::Quit();
  }
  // The roll comes before the search, so at the default skill the scene is searched for about one
  // action in five. Away from the board the action falls through to the table below.
  if (Chance(settings.skill) && FindInScene<DevavaPuzzleController>("DevavaController")) return PlaceAPiece();
  // The limits below add up over 1000: under 380 is 38 % for a tap on some target, 380 to 469 is 9
  // % for a tap that leaves, and 870 and above, 13 %, is left for waiting. A new action shifts the
  // limits after it, and with them what a seed plays.
  const int roll = Int(0, 999);
  if (roll < 380) return TapTarget(false);
  if (roll < 470) return TapTarget(true);
  if (roll < 520) return TapAt(AnyPoint());
  if (roll < 630) return Drag(false);
  if (roll < 670) return Drag(true);
  if (roll < 710) return DoubleTap();
  if (roll < 740) return Pinch();
  if (roll < 770) return Wheel();
  if (roll < 790) return Press(Int(1, 3));
  if (roll < 805) return PressKey();
  if (roll < 825) return LoseFocus();
  if (roll < 840) return ToggleNetwork();
  if (roll < 855) return JumpClock();
  if (roll < 870) return ChangeAds();
  const int frames = Chance(0.2) ? Int(60, 600) : Int(1, 40);
  Remember(fmt::format("wait {}", frames));
  Step(frames);
}

std::vector<RandomPlayer::Target> RandomPlayer::Targets() const {
  std::vector<Target> targets;
  const Rect screen = Screen::Bounds();
  for (const Handle<Object>& object : inspect::ActiveObjects()) {
    const auto& components = object->OwnedComponents();
    if (std::ranges::none_of(components, [](const auto& component) { return TakesPointer(*component); })) continue;
    // Clipped to the screen, so that the centre and the points picked later belong to the visible
    // part. An object 200 wide with 150 of it beyond the left edge gets its centre 25 from that
    // edge.
    const Rect bounds = object->WorldBounds().Intersection(screen);
    if (bounds.Width() < kSmallest || bounds.Height() < kSmallest) continue;
    targets.push_back({object, object->Path(), bounds, Closes(object->Name())});
  }
  return targets;
}

// What lies on top must be inside the target's object, as a label is inside its button. A panel
// drawn over the target makes it unreachable.
bool RandomPlayer::CanReach(const Target& target, Vec2 point) const {
  const Handle<Object> hit = TopmostHit(point);
  return hit && target.object && hit->IsInside(target.object);
}

// Tries up to eight targets at random and drops the covered ones, so that none is drawn twice. An
// empty answer means that none of those tried could be reached: with 50 targets, 42 may be
// untested.
std::optional<RandomPlayer::Target> RandomPlayer::PickTarget(bool closing) {
  std::vector<Target> targets = Targets();
  if (closing) std::erase_if(targets, [](const Target& target) { return !target.closes; });
  for (int attempt = 0; attempt < 8 && !targets.empty(); ++attempt) {
    const size_t index = std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random);
    if (CanReach(targets[index], targets[index].bounds.Centre())) {
      // CheckStuck counts its untouchable frames from here. Finding a reachable target is enough;
      // the tap itself comes later, if at all.
      touchableAt = played;
      return targets[index];
    }
    targets.erase(targets.begin() + static_cast<ptrdiff_t>(index));
  }
  return std::nullopt;
}

// Leaves out a fifth at each side: a box from 100 to 200 gives points from 120 to 180. The box
// must not be inverted, as the distribution needs its lower end first.
Vec2 RandomPlayer::PointIn(const Rect& bounds) {
  const Vec2 margin = bounds.Size() * 0.2f;
  // Braces fix the order of evaluation: x is drawn from the generator before y.
  return {Real(bounds.min.x + margin.x, bounds.max.x - margin.x),
          Real(bounds.min.y + margin.y, bounds.max.y - margin.y)};
}

Vec2 RandomPlayer::AnyPoint() { return PointIn({{-60, -60}, Screen::Size() + Vec2(60)}); }

void RandomPlayer::TapTarget(bool closing) {
  const auto target = PickTarget(closing);
  if (!target) return TapAt(AnyPoint());
  Vec2 point = PointIn(target->bounds);
  // PickTarget has tested the centre alone, and something may lie over the rest of the target, so
  // the centre is the fallback.
  if (!CanReach(*target, point)) point = target->bounds.Centre();
  // Counts closing targets that an ordinary tap happened to pick as well, not just those asked
  // for.
  if (target->closes) ++closingTaps;
  Remember(fmt::format("tap {} at {}", target->path, Describe(point)));
  TapAt(point, 0, Chance(0.9) ? 1 : Int(2, 20));
  Step(Chance(0.7) ? Int(1, 10) : Int(10, 60));
}

/// Drags a loose piece or one of the tray's onto its own cell, and taps it upright, by input alone.
void RandomPlayer::PlaceAPiece() {
  // Act has found the controller just before the call, with no frame stepped in between, so the
  // handle is used without a test.
  const Handle<DevavaPuzzleController> board = FindInScene<DevavaPuzzleController>("DevavaController");
  if (!board->HasPlayBegun() || board->GetIsAlreadyWin()) return Drag(false);
  std::vector<Handle<Piece>> pieces = board->GetNoParentPanel()->GetAllInDescendants<Piece>();
  // The tray is searched when no piece lies loose, and gives only pieces whose position is on the
  // screen, since the finger has to land on them.
  if (pieces.empty()) {
    for (const Handle<Object>& cell : board->GetDownListManger()->GetContent()->Children()) {
      const Handle<ListGrid> grid = cell->Get<ListGrid>();
      const Handle<Piece> piece = grid ? grid->GetPiece() : nullptr;
      if (piece && Screen::Bounds().Contains(piece->GetMoveRectTransform()->Position())) pieces.push_back(piece);
    }
  }
  if (pieces.empty()) return Drag(false);
  // The topmost loose piece, so that no other is in its way.
  const Handle<Piece> piece = pieces.back();
  const BoardCell home = piece->GetRightRowCol();
  const Handle<DevavaGrid> cell = board->GetOneDevavaGrid(home.row, home.col);
  if (!cell) return Drag(false);
  const Vec2 from = piece->GetMoveRectTransform()->Position(), to = cell->object->Position();
  Remember(fmt::format("place piece {}_{} from {} to {}", home.row, home.col, Describe(from), Describe(to)));
  Input::Instance().FeedDown(0, from);
  Step();
  // Goes along y alone first, by twice Piece::listLimit, and then to the cell. The frames in
  // between let the game handle the two moves one after the other.
  Input::Instance().FeedMove(0, from + Vec2(0, 2 * Piece::listLimit));
  Step(3);
  Input::Instance().FeedMove(0, to);
  Step(3);
  Lift(0, to);
  Step(9);
  // The frames stepped here may remove or move the piece, so its handle is tested and its position
  // read anew before each tap. The taps stop as soon as GetIsRoutation answers true.
  for (int tap = 0; tap < 3 && piece && !piece->GetIsRoutation(); ++tap) {
    TapAt(piece->GetMoveRectTransform()->Position());
    Step(21);
  }
}

void RandomPlayer::TapAt(Vec2 point, int finger, int holdFrames) {
  // TapTarget has already noted its tap as "tap <path> at (120,340)"; the matching end keeps the
  // same tap from being listed twice.
  if (actions.empty() || !actions.back().ends_with(Describe(point))) Remember("tap at " + Describe(point));
  Input::Instance().FeedDown(finger, point);
  Step(holdFrames);
  Lift(finger, point);
  Step(2);
}

void RandomPlayer::DoubleTap() {
  const auto target = PickTarget(false);
  const Vec2 point = target ? PointIn(target->bounds) : AnyPoint();
  Remember("double tap at " + Describe(point));
  const int gap = Int(2, 12);
  Input::Instance().FeedDown(0, point);
  Step();
  Lift(0, point);
  Step(gap);
  // The second press lands up to 10 off on either axis, and its lift returns to the first point,
  // so the finger slips a little while it is down.
  Input::Instance().FeedDown(0, point + Vec2(Real(-10, 10), Real(-10, 10)));
  Step();
  Lift(0, point);
  Step(Int(2, 30));
}

void RandomPlayer::Drag(bool fling) {
  const auto target = PickTarget(false);
  const Vec2 from = target ? PointIn(target->bounds) : AnyPoint();
  const Vec2 to = Chance(0.3) ? from + Vec2(Real(-200, 200), Real(-200, 200)) : AnyPoint();
  const int moves = fling ? Int(2, 6) : Int(4, 40);
  const bool loseFocus = Chance(0.05);
  Remember(fmt::format("{} from {} to {}{}", fling ? "fling" : "drag", Describe(from), Describe(to),
                       loseFocus ? ", losing the focus on the way" : ""));
  Input::Instance().FeedDown(0, from);
  Step();
  for (int move = 1; move <= moves; ++move) {
    // The steps are even and the last one reaches `to` exactly: with 4 moves the finger is at 25,
    // 50, 75 and 100 % of the way.
    Input::Instance().FeedMove(0, glm::mix(from, to, static_cast<float>(move) / moves));
    Step();
    // There are at least 2 moves, so half of them is at least 1 and the focus is lost exactly
    // once. The moves after it and the final lift are still fed, for a finger that the game no
    // longer holds down.
    if (loseFocus && move == moves / 2) {
      // Losing the focus lifts the finger where it is.
      NoteLift(glm::mix(from, to, static_cast<float>(move) / moves));
      driver->SetFocus(false);
      Step(Int(1, 30));
      driver->SetFocus(true);
    }
  }
  // A drag rests before the lift, while a fling lifts right after its last move.
  if (!fling) Step(Int(1, 20));
  Lift(0, to);
  Step(Int(2, 40));
}

void RandomPlayer::Pinch() {
  const Vec2 centre = PointIn({{100, 300}, Screen::Size() - Vec2(100, 300)});
  // The offset gives a draw of exactly (0, 0) a direction; without it, normalizing would divide by
  // zero.
  const Vec2 along = glm::normalize(Vec2(Real(-1, 1), Real(-1, 1)) + Vec2(0.01f, 0));
  // Both are distances from the centre, so the fingers start twice `start` apart. An `end` above
  // `start` spreads them, one below closes them.
  const float start = Real(20, 300), end = Real(20, 500);
  const int moves = Int(3, 30);
  Remember(fmt::format("pinch at {} from {:.0f} to {:.0f}", Describe(centre), start, end));
  Input::Instance().FeedDown(0, centre - along * start);
  Input::Instance().FeedDown(1, centre + along * start);
  Step();
  for (int move = 1; move <= moves; ++move) {
    const float spread = glm::mix(start, end, static_cast<float>(move) / moves);
    Input::Instance().FeedMove(0, centre - along * spread);
    Input::Instance().FeedMove(1, centre + along * spread);
    Step();
  }
  const int first = Int(0, 1);
  Lift(first, centre);
  // May be 0 frames, so that both fingers lift at once.
  Step(Int(0, 5));
  Lift(1 - first, centre);
  Step(Int(2, 20));
}

void RandomPlayer::Wheel() {
  const Vec2 point = AnyPoint();
  // Four times in five the wheel turns by whole notches, 0 included; otherwise by a part more or
  // less, such as 2.3.
  const float notches = static_cast<float>(Int(-4, 4)) + (Chance(0.2) ? Real(-0.5f, 0.5f) : 0);
  Remember(fmt::format("wheel {:.1f} at {}", notches, Describe(point)));
  Input::Instance().FeedWheel(point, notches);
  Step(Int(1, 20));
}

/// Several fingers land on targets and lift in another order.
void RandomPlayer::Press(int fingers) {
  std::vector<Vec2> points;
  for (int finger = 0; finger < fingers; ++finger) {
    const auto target = PickTarget(false);
    // Fingers that landed before may have changed the screen, so the target for the next one is
    // picked from the game as it is now. The point is kept for the finger's lift.
    points.push_back(target ? PointIn(target->bounds) : AnyPoint());
    Input::Instance().FeedDown(finger, points.back());
    Step(Int(0, 3));
  }
  Remember(fmt::format("press {} finger(s), the first at {}", fingers, Describe(points.front())));
  Step(Int(1, 60));
  // Lifts in reverse, so three fingers leave as 2, 1, 0. The finger's number is also the index of
  // its point.
  for (int finger = fingers - 1; finger >= 0; --finger) {
    Lift(finger, points[finger]);
    Step(Int(0, 3));
  }
  Step(2);
}

void RandomPlayer::PressKey() {
  static constexpr std::array<std::string_view, 5> kKeys = {"Escape", "AC Back", "Backspace", "Return", "A"};
  if (Chance(0.3)) {
    // About three times in ten the letter is followed by a non-ASCII letter and both kinds of
    // quote mark, which the game must carry through its text handling.
    const std::string text = std::string(1, static_cast<char>(Int('a', 'z'))) + (Chance(0.3) ? "é'\"" : "");
    Remember("type " + text);
    Input::Instance().FeedText(text);
  } else {
    // Int includes both ends, hence the size less one.
    const std::string_view key = kKeys[Int(0, kKeys.size() - 1)];
    Remember(fmt::format("key {}", key));
    Input::Instance().FeedKey(key);
  }
  Step(Int(1, 10));
}

void RandomPlayer::LoseFocus() {
  const int away = Chance(0.7) ? Int(1, 60) : Int(60, 1200);
  Remember(fmt::format("focus away for {} frames", away));
  driver->SetFocus(false);
  Step(away);
  // The focus is given back before the action ends, so the next action does not start on a game in
  // the background.
  driver->SetFocus(true);
  Step(Int(1, 10));
}

void RandomPlayer::ToggleNetwork() {
  networkOn = !networkOn;
  Remember(networkOn ? "network on" : "network off");
  Http::Instance().SetNetworkOn(networkOn);
  Step(Int(1, 30));
}

// Jumps start from the game's own clock and so add up: three of 40 days leave it 120 days ahead.
// Two of the six cases go back, by up to a day.
void RandomPlayer::JumpClock() {
  const DateTime now = Clock::Now();
  DateTime next = now;
  switch (Int(0, 5)) {
    case 0: next = now.AddSeconds(-Real(1, 3600)); break;
    case 1: next = now.AddSeconds(-Real(3600, 86400)); break;
    case 2: next = now.AddSeconds(Real(60, 86400)); break;
    case 3: next = now.AddDays(Int(1, 7)); break;
    case 4: next = now.AddDays(Int(7, 40)); break;
    default: next = now.AddMonths(Int(1, 3)); break;
  }
  Remember("clock to " + next.Format());
  Clock::Set(next);
  Step(Int(1, 30));
}

void RandomPlayer::ChangeAds() {
  platform::PlatformConfig& config = platform::PlatformConfig::Instance();
  if (Chance(0.15)) {
    config.permissionsGranted = !config.permissionsGranted;
    Remember(config.permissionsGranted ? "storage permission granted" : "storage permission denied");
    return Step();
  }
  // The nested chances pick the rewarded ad in 50 % of cases, the interstitial in 35 % and the
  // banner in 15 %. The setting stays until a later action changes it.
  platform::PlatformConfig::Ad& ad = Chance(0.5) ? config.rewarded : Chance(0.7) ? config.interstitial : config.banner;
  ad.fill = Chance(0.6);
  ad.loadSeconds = Chance(0.5) ? Real(0, 1) : Real(1, 30);
  Remember(fmt::format("ads {} after {:.1f} s", ad.fill ? "fill" : "fail", ad.loadSeconds));
  Step();
}

/// A restart that the player chose is its tap on a restart button and then on the start dialog's start for the same
/// picture. Then a new game may replace the old one, until the board after the new one.
void RandomPlayer::NoteBoardEntry() {
  const GameConfiguration& model = GameConfiguration::Instance();
  // The exchange stands first so that a tap on start is used up even when it starts another
  // picture; otherwise it could count for a later restart.
  if (std::exchange(startTapped, false) && !restartOf.empty() && restartOf == model.chooseMapname) {
    restarts = {restartOf};
    restartOf.clear();
    restartBoard = true;
  }
  const bool boardNow = Scenes::Instance().CurrentName().starts_with("C_2JizsawGame");
  if (boardNow && !onBoard) {
    // Entering the restarted board uses up `restartBoard` and keeps the permission. Entering the
    // next board finds it false and takes the permission away.
    if (!std::exchange(restartBoard, false)) restarts.clear();
    restartOf.clear();
  }
  onBoard = boardNow;
}

void RandomPlayer::Lift(int finger, Vec2 point) {
  // Noted first, while the button that the lift will tap is still on top at this point.
  NoteLift(point);
  Input::Instance().FeedUp(finger, point);
}

void RandomPlayer::NoteLift(Vec2 point) {
  const Handle<Object> hit = TopmostHit(point);
  // The continue dialog's and the pause panel's: each opens the start dialog for its game.
  if (hit && (hit->Name() == "RestartButton" || hit->Name() == "Pause_Restart")) restartTapped = true;
  // The name alone is not enough: a start button outside the selection panel does not confirm a
  // restart.
  if (hit && hit->Name() == "StartButton" && hit->Path().find("SelectionPanel") != std::string::npos) {
    startTapped = true;
  }
}

std::string RandomPlayer::Failed(std::string_view what) const {
  return fmt::format("{} (frame {}, after: {})", what, played, actions.empty() ? "nothing" : actions.back());
}

std::optional<std::string> RandomPlayer::Check() {
  if (logging::FaultCount() > faultsAtStart) {
    return Failed("an exception escaped, or a resource is missing (see the log)");
  }
  // `lastBalanceCheck` begins far below zero, so the first check reads the store at once.
  if (played - lastBalanceCheck >= kBalanceEvery) {
    lastBalanceCheck = played;
    DevavaDatabase* store = DevavaDatabase::Existing();
    // Without a store or its game cache there is nothing to compare yet, and the next attempt
    // follows after the same interval.
    if (store && store->DBExist(DatabaseFile::GameCache)) {
      if (const int64_t coins = store->GetCoinTotals().Balance(); coins < 0) {
        return Failed(fmt::format("the coin balance is {}", coins));
      }
      for (const auto tool : {UseToolData::ToolName_E::Tip, UseToolData::ToolName_E::Preview}) {
        if (const int64_t count = store->GetToolTotals(tool).Balance(); count < 0) {
          return Failed(fmt::format("the count of tool {} is {}", static_cast<int>(tool), count));
        }
      }
      if (const int64_t chips = store->GetChipsTotals(UseChipsData::ChipsName_E::ChunJiJieRi_Chip).Balance();
          chips < 0) {
        return Failed(fmt::format("the count of festival chips is {}", chips));
      }
      if (auto failure = CheckCoins()) return failure;
      if (auto failure = CheckGames()) return failure;
    }
  }
  // Runs at each check, not just when the store is read, because the screen can change with a
  // single action.
  return CheckStuck();
}

/// The ledger only grows: every row seen before is still there, as it was. What the game holds is its sum, and a coin
/// label that has stood for a while shows it.
std::optional<std::string> RandomPlayer::CheckCoins() {
  DevavaDatabase& store = DevavaDatabase::Instance();
  const std::vector<AllCoinData> rows = store.GetAllCoinData();
  for (size_t index = 0; index < coinRows.size(); ++index) {
    // Rows are compared by position. If A, B, C were seen and the store now holds A, C, the second
    // row no longer matches and is reported, even though C is still there.
    if (index < rows.size() && CoinRow(rows[index]) == coinRows[index]) continue;
    return Failed(
        fmt::format("coins were lost: the coin ledger held {} rows summing to {}, now {} rows, and its row {} "
                    "was \"{}\"",
                    coinRows.size(), coinSum, rows.size(), index + 1, coinRows[index]));
  }
  for (size_t index = coinRows.size(); index < rows.size(); ++index) {
    coinRows.push_back(CoinRow(rows[index]));
    coinSum += rows[index].Change;
    // A new row moves the balance, so the labels get their full settling time again.
    balanceSince = played;
  }
  // The balance reads the change of each row alone, the ledger whole rows: a row written with a field that cannot
  // be read again counts in the one and not in the other.
  if (const int64_t held = store.GetCoinTotals().Balance(); held != coinSum) {
    return Failed(fmt::format("the game holds {} coins, but its coin ledger sums to {}", held, coinSum));
  }
  return CheckShownCoins(coinSum);
}

std::optional<std::string> RandomPlayer::CheckShownCoins(int64_t balance) {
  std::map<std::string, ShownCoins> shown;
  const Rect screen = Screen::Bounds();
  for (const Handle<Object>& label : inspect::ActiveObjects()) {
    const Handle<ui::Text> text = label->Name() == "CoinCount" ? label->Get<ui::Text>() : nullptr;
    if (!text || !strings::Parse<int64_t>(text->GetText())) continue;
    const Rect bounds = label->WorldBounds();
    if (!screen.Contains(bounds.Centre())) continue;
    // Only a label in sight: what takes a tap there is the label's own box or what holds it, not another panel.
    const Handle<Object> hit = TopmostHit(bounds.Centre());
    Handle<Object> holder = label;
    // The holder is up to two levels above the label, so a hit on a neighbour in the same small
    // group still counts as the label being in sight.
    for (int up = 0; up < 2 && holder->Parent(); ++up) holder = holder->Parent();
    if (hit && !label->IsInside(hit) && !hit->IsInside(holder)) continue;
    const std::string path = label->Path();
    const auto before = shownCoins.find(path);
    ShownCoins now{text->GetText(), played};
    if (before != shownCoins.end() && before->second.text == now.text) now.since = before->second.since;
    // Counts from the later of the two changes: with the label unchanged since 1000 and the
    // balance since 1500, frame 1700 gives 200, too soon to judge, and 1800 gives the 300 needed.
    const int64_t stood = played - std::max(now.since, balanceSince);
    if (stood >= kCoinsSettle && strings::Parse<int64_t>(now.text) != balance) {
      return Failed(fmt::format("{} shows {} coins, but the coin ledger holds {}", path, now.text, balance));
    }
    shown.emplace(path, std::move(now));
  }
  // Replaces the whole map, so a label missed in one check starts its time anew when it comes
  // back.
  shownCoins = std::move(shown);
  return std::nullopt;
}

/// A game in progress stays as it was saved, with at least the pieces that were locked, until it is won or the player
/// chose to restart it.
std::optional<std::string> RandomPlayer::CheckGames() {
  DevavaDatabase& store = DevavaDatabase::Instance();
  std::map<std::string, std::shared_ptr<BuildingPuzzleInfo>> stored;
  for (auto& save : store.GetBuildingPuzzleInformation()) stored[save->puzzleName] = std::move(save);
  const auto describe = [](const KeptGame& game) {
    return Describe(game.size, game.mode, game.rotation, game.percent);
  };
  for (auto kept = games.begin(); kept != games.end();) {
    const auto& [sid, game] = *kept;
    if (stored.contains(sid)) {
      ++kept;
    } else if (store.GetFinishCount(sid) > game.wins) {
      // The finish count has risen since the game was first kept, for example from 2 to 3, so it
      // was won and may go. Without such a rise its absence is a loss.
      kept = games.erase(kept);
    } else {
      return Failed(fmt::format("the game of {} in progress, {}, is lost", sid, describe(game)));
    }
  }
  for (const auto& [sid, save] : stored) {
    // The hash stands in for the board's text, so an unchanged save is recognized without keeping
    // the text or reading the board again.
    const size_t board = std::hash<std::string>()(save->mapInfo);
    const auto kept = games.find(sid);
    if (kept != games.end() && kept->second.board == board && kept->second.percent == save->finishPersent) continue;
    KeptGame now{
        save->piecesCount, save->gameMode, save->isRoutation, save->startTimeinfo, save->finishPersent, {}, board, 0};
    try {
      // An empty board is none yet, with no piece locked.
      const OneMapInfo read = save->mapInfo.empty()
                                  ? OneMapInfo()
                                  : ReadBoard(save->mapInfo, PiecesCountExtension::GetSide(save->piecesCount));
      for (size_t cell = 0; cell < read.onePieceInfos.size(); ++cell) {
        if (read.onePieceInfos[cell].inLock_Map) now.locked.insert(static_cast<int>(cell));
      }
    } catch (const UnreadableBoard& error) {
      return Failed(fmt::format("the saved game of {}, {}, cannot be read: {}", sid,
                                Describe(now.size, now.mode, now.rotation, now.percent), error.what()));
    }
    if (kept == games.end()) {
      // The count at first sight is the baseline: a later rise above it is what proves a win.
      now.wins = store.GetFinishCount(sid);
      games.emplace(sid, std::move(now));
      continue;
    }
    KeptGame& game = kept->second;
    // The start time is part of the comparison, so a second game with the same size, mode and
    // rotation is still told apart from the first.
    const bool same =
        now.started == game.started && now.size == game.size && now.mode == game.mode && now.rotation == game.rotation;
    const int wins = store.GetFinishCount(sid);
    // Both sets are sorted, as the test requires. Locked cells 3 and 7 may grow to 3, 7 and 9, but
    // 3 and 9 fail because 7 is gone.
    if (!same || !std::ranges::includes(now.locked, game.locked)) {
      // A new game of the picture replaces the old one, after a restart or a win.
      if (restarts.erase(sid) || wins > game.wins) {
        now.wins = wins;
        game = std::move(now);
        continue;
      }
      if (!same) {
        return Failed(fmt::format("the game of {} in progress, {} with {} pieces locked, became {} with {}", sid,
                                  describe(game), game.locked.size(), describe(now), now.locked.size()));
      }
      return Failed(fmt::format("the game of {} in progress, {}, had {} pieces locked, and now {} of them are not", sid,
                                describe(game), game.locked.size(), std::ranges::count_if(game.locked, [&](int cell) {
                                  return !now.locked.contains(cell);
                                })));
    }
    // The baseline stays that of the game's first sighting, so that progress in between does not
    // hide a win.
    now.wins = game.wins;
    game = std::move(now);
  }
  return std::nullopt;
}

std::optional<std::string> RandomPlayer::CheckStuck() {
  if (played - touchableAt > settings.untouchableFrames) {
    return Failed(fmt::format("no tap has reached anything that can be touched for {} frames", played - touchableAt));
  }
  // The screen: the scene and the close and back buttons that a tap would reach.
  std::string screen = Scenes::Instance().CurrentName();
  for (const Target& target : Targets()) {
    if (target.closes && CanReach(target, target.bounds.Centre())) screen += " " + target.path;
  }
  // A button or panel that appears or goes away changes this text, which counts as having got
  // somewhere and starts both the taps and the frames over.
  if (screen != watchedScreen) {
    watchedScreen = std::move(screen);
    watchedSince = played;
    closingTaps = 0;
    return std::nullopt;
  }
  // Both limits must be met: many quick taps, or a long stay with few taps, do not count as stuck.
  if (closingTaps >= settings.stuckTaps && played - watchedSince >= settings.stuckFrames) {
    return Failed(
        fmt::format("stuck: {} taps on its close and back buttons left this screen as it was for {} frames: {}",
                    closingTaps, played - watchedSince, watchedScreen));
  }
  return std::nullopt;
}

void AddSeedOption(CLI::App& app, uint64_t& firstSeed) {
  // Holds a reference to the caller's variable and runs when the command line is parsed, so that
  // variable must still exist then.
  const auto readSeed = [&firstSeed](const std::string& text) {
    const auto seed = strings::Parse<uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", "\"" + text + "\" is not a whole number");
    firstSeed = *seed;
  };
  app.add_option_function<std::string>("--seed", readSeed, "The first seed [1]")->option_text("N");
}

namespace {

bool outputHeld = false;
std::vector<std::pair<FILE*, std::string>> heldOutput;

}  // namespace

void Say(FILE* out, std::string_view text) {
  // The text is copied into the buffer, as the caller's view may not last. The trailing void()
  // lets a function without a result return this expression.
  if (outputHeld) return heldOutput.emplace_back(out, text), void();
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
}

void HoldOutput(bool hold) {
  outputHeld = hold;
  if (hold) return;
  // The flag is already cleared here; otherwise Say would put the lines back into the buffer. They
  // come out in the order in which they were said, each to its own stream.
  for (const auto& [out, text] : std::exchange(heldOutput, {})) Say(out, text);
}

logging::Redirect::Sink KeepLogLines(std::deque<std::string>& lines, const bool& verbose) {
  static constexpr size_t kKept = 30;
  // Indexed by the level's number, so the marks must follow the order of logging::Level, and a new
  // level needs one here.
  static constexpr std::array<std::string_view, 3> kLevelMarks = {"", "warning: ", "error: "};
  return [&lines, &verbose](logging::Level level, std::string_view line) {
    if (verbose) Say(stderr, fmt::format("{}{}\n", kLevelMarks[static_cast<int>(level)], line));
    // Kept without its mark, whether or not it was printed, and copied because the view belongs to
    // the logger's call.
    lines.emplace_back(line);
    if (lines.size() > kKept) lines.pop_front();
  };
}

void PrintLogLines(FILE* out, const std::deque<std::string>& lines) {
  fmt::print(out, "last log lines:\n");
  for (const std::string& line : lines) fmt::print(out, "  {}\n", line);
}

}  // namespace devava::abuse
