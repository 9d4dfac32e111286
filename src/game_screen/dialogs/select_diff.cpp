/*
 * Keeps a row of size cards in step with the scroll view and the dialog. Build fills the cards and
 * gives them their places, and ChoseIndex then starts a glide, as a click, the wheel or the end of
 * a coast also does. OnUpdate moves the row and makes the nearest card current, which refreshes
 * the dialog's mask and reward, so the dialog needs its puzzleInfo before Build. OnLayout shapes
 * the cards from the final offsets.
 */
#include "game_screen/dialogs/select_diff.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"
#include "config/player_configuration.h"
#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game_screen/dialogs/offered_sizes.h"
#include "game_screen/dialogs/select_diff_item.h"
#include "game_screen/dialogs/selection_panel.h"

namespace devava {
namespace {

constexpr char kCardTemplate[] = "Prefabs/DifficultySelection/SelectDiffItem";
/// In units a frame: below this a coasting list picks its card.
constexpr float kSettled = 3;
// A step no longer than this has no direction, so Centre keeps the current card.
constexpr float kStill = 0.01f;

}  // namespace

void SelectDiff::OnWake() {
  scrollView = Get<ui::ScrollView>();
  if (!scrollView) return logging::Fault(fmt::format("SelectDiff: {} has no ScrollView", Where()));
  scrollView->movement = ui::ScrollView::Movement::Unrestricted;
  container = Child("Viewport/Content");
  row.glide.settleBelow = kSettled;
}

void SelectDiff::Build(Handle<SelectionPanel> dialog) {
  selectionPanel = dialog;
  if (!scrollView || !dialog || !dialog->puzzleInfo) return;
  ChooseContent = OfferedSizes(dialog->puzzleInfo->LowDiff);
  // Cards outlive a build: with 5 made and 7 sizes offered, just 5 and 6 are added. A card keeps
  // its place in the vector, so the captured index stays right.
  for (int index = std::ssize(selectDiffItems); index < CardCount(); ++index) {
    const auto card = selectDiffItems.emplace_back(Instantiate<SelectDiffItem>(kCardTemplate, container));
    card->Get<ui::Button>()->onClick.Set(this, [this, index] { ChoseIndex(index); });
  }
  for (int index = 0; index < std::ssize(selectDiffItems); ++index) {
    selectDiffItems[index]->object->SetActive(index < CardCount());
    if (index < CardCount()) selectDiffItems[index]->SetInitData(ChooseContent[index]);
  }
  PlaceCards();
  ChoseIndex(IndexOfRememberedSize(ChooseContent, PlayerConfiguration::Instance().LastSelectDiff.Get()));
}

void SelectDiff::PlaceCards() {
  const auto layout = row.EmptyOver(container);
  if (!layout) return;
  const float width = selectDiffItems.front()->object->Width();
  const float pitch = width + layout->spacing;
  // The x that centres a card: 350 for a 300 wide card in 1000. With three cards and a pitch of
  // 320, right-to-left starts at 350 - 640 = -290.
  const float first = (object->Width() - width) / 2;
  // The sizes run the language's way, so in a right-to-left language the first card is the row's last slot.
  fromRight = layout->FromRight();
  row.SetDirection(fromRight ? 1 : -1);
  row.Lay(container, CardCount(), fromRight ? first - static_cast<float>(CardCount() - 1) * pitch : first, pitch);
}

void SelectDiff::ChoseIndex(int index) {
  if (index < 0 || index >= CardCount()) return;
  scrollView->StopMovement();
  if (HasPositions()) row.GlideTo(index);
  passed.reset();
  // Shows the target at once, but during the glide OnUpdate goes back to the nearest card;
  // ChosenSize therefore asks the row for its target.
  SetCurrentIndex(index);
}

void SelectDiff::OnDrag(const PointerEvent&) {
  row.Stop();
  row.Hold();
  passed.reset();
}

bool SelectDiff::OnWheel(float notches) {
  if (!HasPositions()) return false;
  wheelNotches += notches;
  // The cast cuts towards zero: 1.2 notches give one step and leave 0.2, -1.5 give -1 and leave
  // -0.5.
  const int steps = static_cast<int>(wheelNotches);
  if (steps == 0) return true;
  wheelNotches -= static_cast<float>(steps);
  // Notches that come during a glide count from the card it goes to.
  const int from = row.Target().value_or(currentIndex);
  ChoseIndex(std::clamp(from - steps, 0, CardCount() - 1));
  return true;
}

void SelectDiff::OnUpdate() {
  if (!HasPositions()) return;
  row.KeepWithinEnds(*scrollView);
  // Lastpos still holds the previous frame's x here, so the difference is the speed in units a
  // frame. Updating it earlier would make every coast look settled.
  if (row.IsCoasting()) Centre(std::abs(row.X() - Lastpos));
  row.Step(Time::Delta());
  lastStep = row.X() - Lastpos;
  Lastpos = row.X();
  if (const int nearest = row.Nearest(); nearest != currentIndex) SetCurrentIndex(nearest);
}

// The scroll view coasts just before this, so the cards are shaped for where they are drawn.
void SelectDiff::OnLayout() {
  if (!HasPositions()) return;
  row.KeepWithinEnds(*scrollView);
  for (int index = 0; index < CardCount(); ++index) selectDiffItems[index]->ShowAt(OffsetOf(index));
}

void SelectDiff::Centre(float speed) {
  for (int index = 0; index < CardCount(); ++index) {
    if (!SelectDiffItem::IsInTheMiddle(OffsetOf(index))) continue;
    // Widens the range: cards 3, 4 and 5 passing in turn leave {3, 5}.
    passed = passed ? Passed{std::min(passed->min, index), std::max(passed->max, index)} : Passed{index, index};
  }
  if (!passed || !row.Settles(speed)) return;
  // The row moves against its reading to bring the later cards in.
  const float towardLater = fromRight ? lastStep : -lastStep;
  // Left to right, a last step of -8 gives 8 towards later cards, so the highest card passed wins.
  ChoseIndex(towardLater > kStill ? passed->max : towardLater < -kStill ? passed->min : currentIndex);
}

PiecesCount SelectDiff::CurrentSize() const {
  return currentIndex < CardCount() ? ChooseContent[currentIndex] : PiecesCount::P_6X6;
}

PiecesCount SelectDiff::ChosenSize() const {
  const int index = row.Target().value_or(currentIndex);
  return index >= 0 && index < CardCount() ? ChooseContent[index] : CurrentSize();
}

void SelectDiff::SetCurrentIndex(int index) {
  // Set first, because both calls below read the size through currentIndex.
  currentIndex = index;
  selectionPanel->ShowMask(CurrentSize());
  selectionPanel->RefreashReward();
}

}  // namespace devava
