#include "game_screen/dialogs/select_diff.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"
#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game_screen/dialogs/offered_sizes.h"
#include "game_screen/dialogs/select_diff_item.h"
#include "game_screen/dialogs/selection_panel.h"
#include "model/game_configuration.h"
#include "model/player_configuration.h"

namespace devava {
namespace {

constexpr char kCardTemplate[] = "Prefabs/DifficultySelection/SelectDiffItem";
/// In units a frame: below this a coasting list picks its card.
constexpr float kSlow = 3;
constexpr float kStill = 0.01f;

}  // namespace

void SelectDiff::OnWake() {
  scrollView = Get<ui::ScrollView>();
  if (!scrollView) return DeBug_My::LogError("CenterOnChild: No ScrollRect");
  scrollView->movement = ui::ScrollView::Movement::Unrestricted;
  container = Child("Viewport/Content");
}

void SelectDiff::Build(Handle<SelectionPanel> dialog) {
  selectionPanel = dialog;
  if (!scrollView || !dialog || !dialog->puzzleInfo) return;
  ChooseContent = OfferedSizes(dialog->puzzleInfo->LowDiff);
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
  childrenPos.clear();
  const auto row = container->Get<ui::HorizontalLayout>();
  if (!row) return DeBug_My::LogError("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
  const float width = selectDiffItems.front()->object->Width();
  const float pitch = width + row->spacing;
  for (int index = 0; index < CardCount(); ++index)
    childrenPos.push_back((object->Width() - width) / 2 - index * pitch);
}

void SelectDiff::ChoseIndex(int index) {
  if (index < 0 || index >= CardCount()) return;
  scrollView->StopMovement();
  if (HasPositions()) targetPos = childrenPos[index];
  centering = false;
  passed.reset();
  SetCurrentIndex(index);
}

void SelectDiff::OnDrag(const PointerEvent&) {
  targetPos.reset();
  centering = false;
  passed.reset();
}

bool SelectDiff::OnWheel(float notches) {
  if (!HasPositions()) return false;
  wheelNotches += notches;
  const int steps = static_cast<int>(wheelNotches);
  if (steps == 0) return true;
  wheelNotches -= static_cast<float>(steps);
  // Notches that come during a glide count from the card it goes to.
  const auto gliding = targetPos ? std::ranges::find(childrenPos, *targetPos) : childrenPos.end();
  const int from = gliding != childrenPos.end() ? static_cast<int>(gliding - childrenPos.begin()) : currentIndex;
  ChoseIndex(std::clamp(from - steps, 0, CardCount() - 1));
  return true;
}

void SelectDiff::OnUpdate() {
  if (!HasPositions()) return;
  KeepWithinEnds();
  if (centering) Centre(std::abs(ContentX() - Lastpos));
  if (targetPos) Glide();
  lastStep = ContentX() - Lastpos;
  Lastpos = ContentX();
  if (const int nearest = GetMidIndex(); nearest != currentIndex) SetCurrentIndex(nearest);
}

// The scroll view coasts just before this, so the cards are shaped for where they are drawn.
void SelectDiff::OnLayout() {
  if (!HasPositions()) return;
  KeepWithinEnds();
  for (int index = 0; index < CardCount(); ++index) selectDiffItems[index]->ShowAt(OffsetOf(index));
}

void SelectDiff::KeepWithinEnds() {
  const float x = std::clamp(ContentX(), childrenPos.back(), childrenPos.front());
  scrollView->inertia = x != childrenPos.back() && x != childrenPos.front();
  SetContentX(x);
}

void SelectDiff::Centre(float speed) {
  for (int index = 0; index < CardCount(); ++index) {
    if (!SelectDiffItem::IsInTheMiddle(OffsetOf(index))) continue;
    passed = passed ? Passed{std::min(passed->min, index), std::max(passed->max, index)} : Passed{index, index};
  }
  if (speed >= kSlow || !passed) return;
  ChoseIndex(lastStep < -kStill ? passed->max : lastStep > kStill ? passed->min : currentIndex);
}

void SelectDiff::Glide() {
  const float x = std::lerp(ContentX(), *targetPos, std::min(centerSpeed * Time::Delta(), 1.0f));
  const bool arrived = std::abs(x - *targetPos) < kStill;
  SetContentX(arrived ? *targetPos : x);
  if (arrived) targetPos.reset();
}

void SelectDiff::SetCurrentIndex(int index) {
  currentIndex = index;
  auto& game = GameConfiguration::Instance();
  game.piecesCount = ChooseContent[index];
  game.gameMode = GameMode::OVERALL;
  selectionPanel->ShowMask(game.piecesCount);
  selectionPanel->RefreashReward();
}

int SelectDiff::GetMidIndex() const {
  const auto nearest = std::ranges::min_element(childrenPos, {}, [&](float x) { return std::abs(ContentX() - x); });
  return static_cast<int>(nearest - childrenPos.begin());
}

}  // namespace devava
