/*
 * Turns a few cards into an endless strip. Init gives each active card a fixed slot and routes its
 * pointer events here; the drag handlers then move the content and record the direction, and
 * OnUpdate does the wrapping, snapping and timed steps. Two orders run side by side: prefabs keeps
 * the child order, which Select, CurrentIndex and the dots use, while sortprefabs is the order on
 * the slots, which the row uses. An index must be translated through the card itself when it
 * passes from one to the other.
 */
#include "home/banner/my_scroll_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mirror.h"
#include "home/banner/banner_control.h"
#include "home/banner/banner_index_button.h"
#include "screen_kit/lists/recycling_list.h"
#include "ui_kit/my_on_point.h"

namespace devava {
namespace {

// A canvas 1080 wide gives (1080 - 930) / 2 = 75, exactly this gap; a narrower one still gets 75,
// and one of 1400 gets 235.
constexpr float kLeastSpace = 75;
/// The width of the strip for which `kLeastSpace` is just enough.
constexpr float kDesignWidth = 970 - 40;
constexpr float kSnapSeconds = 1;
/// How far a drag must go to turn the page.
constexpr float kPageDrag = 100;

// Brings any index into 0 to count - 1, negative ones too: Wrapped(-1, 3) is (-1 + 3) % 3 = 2. The
// count must not be 0.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

void MyScrollLoop::Init(Handle<BannerControl> control) {
  mBannerControl = control;
  sense = ui::Mirror::RightToLeft() ? -1.0f : 1.0f;
  // Wherever the canvas shows more width than the design, the gap grows with it, so the next card stays out of sight.
  space = std::max(kLeastSpace, (ui::ScreenFit::Current().size.x - kDesignWidth) * 0.5f);
  Data.clear();
  sortprefabs.clear();
  prefabs.clear();
  itemCellinfo.clear();

  std::vector<Handle<Object>> cards;
  for (const Handle<Object>& child : object->Children()) {
    if (child->IsActiveSelf()) cards.push_back(child);
  }
  const int count = std::ssize(cards);
  float width = 0;
  for (int i = 0; i < count; ++i) {
    const Handle<Object>& card = cards[i];
    Data.push_back(card->Name());
    if (count >= 2) {
      control->GetOneEventButton()->SetButtonClickAction({this, [this, i] { Select(true, i); }});
    }
    // The last card's width also sets the content's width and the row's pitch, so the cards need
    // one common width. With width 930 and space 75 the slots are 0, 1005 and 2010, negated when
    // reading from the right.
    width = card->Width();
    const Vec2 slot(sense * (i * space + i * width), 0);
    card->SetAnchoredPosition(slot);
    itemCellinfo.push_back(slot);
    const Handle<MyOnPoint> relay = card->Child<MyOnPoint>(".");
    relay->enterAction = {this, [this](const PointerEvent& event) { OnEnter_Item(event); }};
    relay->beginDragAction = {this, [this](const PointerEvent& event) { OnBeginDrag_Item(event); }};
    relay->dragAction = {this, [this](const PointerEvent& event) { OnDrag_Item(event); }};
    relay->endDragAction = {this, [this](const PointerEvent& event) { OnEndDrag_Item(event); }};
    prefabs.push_back(card);
    sortprefabs.push_back(card);
  }
  if (count > 0) object->SetWidth(count * space + count * width);
  // The first automatic step after a layout takes twice the usual time.
  timeer = 2 * DefalutTimeer;
  row.glide.seconds = kSnapSeconds;
  row.SetDirection(-static_cast<int>(sense));
  row.Lay(object, count, 0, width + space);

  // The cards may have changed under the content: show the one that was showing, or the first.
  row.Stop();
  // Clamping needs at least one card, as its upper bound would otherwise be -1.
  CurrentIndex = count > 0 ? std::clamp(CurrentIndex, 0, count - 1) : 0;
  row.SetX(count > 0 ? row.Slot(CurrentIndex) : 0);
  if (count >= 2) control->SelectOne(CurrentIndex);
}

void MyScrollLoop::Select(bool fromUser, int index) {
  if (prefabs.empty()) return;
  // The index may lie outside the pages, as after a step past the last card; it is wrapped, then
  // the card is looked up in the shown order to find its slot.
  const auto shown = std::ranges::find(sortprefabs, prefabs[Wrapped(index, PageCount())]);
  const int at = shown == sortprefabs.end() ? 0 : static_cast<int>(shown - sortprefabs.begin());
  row.GlideTo(at);
  if (fromUser) timeer = DefalutTimeer;
  if (mBannerControl) mBannerControl->SelectOne(Wrapped(index, PageCount()));
}

// From A B C, Right gives C A B and Left gives B C A. The slots stay fixed and the cards move
// between them.
void MyScrollLoop::Rotate(Turn turn) {
  if (sortprefabs.empty()) return;
  if (turn == Turn::Right) {
    std::rotate(sortprefabs.rbegin(), sortprefabs.rbegin() + 1, sortprefabs.rend());
  } else {
    std::rotate(sortprefabs.begin(), sortprefabs.begin() + 1, sortprefabs.end());
  }
  for (size_t i = 0; i < sortprefabs.size(); ++i) {
    if (sortprefabs[i]) sortprefabs[i]->SetAnchoredPosition(itemCellinfo[i]);
  }
}

// The content shifts by one pitch as the cards shift one slot the other way, so the cards in view
// stay where they are. With pitch 1005, content at 5 goes to -1000 while its first card goes from
// slot 0 to 1005.
void MyScrollLoop::Wrap(float position, Turn turn) {
  object->SetAnchoredPosition({position, object->AnchoredPosition().y});
  isleft = turn == Turn::Left;
  Rotate(turn);
}

void MyScrollLoop::OnEnter_Item(const PointerEvent&) {
  IsDraging = true;
  // A touch that ends without a drag comes back to the card under it.
  dragIngIndex = CurrentIndex;
  // Otherwise the previous drag's direction would turn the page again after a mere touch.
  enddrag_Direction = 0;
  releaseWatch.Stop();
  releaseWatch = StartRoutine(WatchRelease());
}

// Clears the hold when a touch ends without an end-of-drag event. It waits a frame before its
// first look at the touches.
Routine MyScrollLoop::WatchRelease() {
  do {
    co_await NextFrame();
  } while (Input::TouchCount() > 0);
  IsDraging = false;
}

Handle<RecyclingList> MyScrollLoop::Feed() const {
  const Handle<Object> parent = object->Parent();
  return parent ? parent->GetInParents<RecyclingList>() : nullptr;
}

void MyScrollLoop::OnBeginDrag_Item(const PointerEvent& event) {
  const Vec2 moved = event.position - event.pressPosition;
  isScrollingFeed = std::abs(moved.y) > std::abs(moved.x) && Feed();
  if (isScrollingFeed) return Feed()->OnBeginDrag(event);
  IsDraging = true;
  // The distance from pointer to content, kept through the drag so that the strip does not jump:
  // content at 200 and pointer at 500 give -300, and a pointer at 560 then puts it at 260.
  offsetvec = object->Position().x - event.position.x;
  mouse_X = event.position.x;
  dragIngIndex = CurrentIndex;
  row.Stop();
}

void MyScrollLoop::OnDrag_Item(const PointerEvent& event) {
  if (isScrollingFeed) {
    if (const auto feed = Feed()) feed->OnDrag(event);
    return;
  }
  if (PageCount() < 2) return;
  object->SetPosition({offsetvec + event.position.x, object->Position().y});
}

void MyScrollLoop::OnEndDrag_Item(const PointerEvent& event) {
  if (std::exchange(isScrollingFeed, false)) {
    if (const auto feed = Feed()) feed->OnEndDrag(event);
    IsDraging = false;
    return;
  }
  IsDraging = false;
  offsetvec = 0;
  timeer = DefalutTimeer;
  const float moved = event.position.x - mouse_X;
  // 1 leads to the previous card and -1 to the next. A move of 150 to the right gives 1 where
  // cards run right, but -1 where they run left; exactly 100 gives 0.
  enddrag_Direction = sense * moved > kPageDrag ? 1 : sense * moved < -kPageDrag ? -1 : 0;
  mouse_X = 0;
}

void MyScrollLoop::OnUpdate() {
  const int count = PageCount();
  if (count < 2 || std::ranges::any_of(prefabs, [](const auto& card) { return !card; })) return;
  const float position = object->AnchoredPosition().x;
  // How far the strip has moved on towards its later cards, whichever way the language reads.
  const float along = sense * position;
  const float step = sense * row.Pitch();

  if (IsDraging) {
    if (along > 0) {
      // The drag offset shifts with the content, or the next drag event would undo the wrap.
      offsetvec -= step;
      Wrap(targetpos = position - step, Turn::Right);
    } else if (along < -LastSlot()) {
      offsetvec += step;
      Wrap(targetpos = position + step, Turn::Left);
    }
  }
  // The row's slots are the shown order; the index is the card's place among the children.
  const auto shown = std::ranges::find(prefabs, sortprefabs[row.Nearest()]);
  CurrentIndex = shown == prefabs.end() ? 0 : static_cast<int>(shown - prefabs.begin());

  row.Follow(IsDraging);
  if (IsDraging) {
    timeer = DefalutTimeer;
  } else {
    if (row.Settles(0)) {
      // Counted from the card held when the drag began, so one drag turns at most one page. From
      // card 0 of 3, direction 1 gives card 2.
      dragIngIndex = Wrapped(dragIngIndex - enddrag_Direction, count);
      Select(true, dragIngIndex);
    }
    if (!AutoSlid) {
      timeer = DefalutTimeer;
    } else if (timeer > 0 && (timeer -= Time::Delta()) <= 0) {
      timeer = DefalutTimeer;
      const int next = ++CurrentIndex;
      // On the last slot there is no card further on, so the first is moved behind it before the
      // glide. With slots up to 2010 and along at -2010, -2010 - 75 is past the end, and the strip
      // wraps to -1005.
      if (along - space < -LastSlot()) Wrap(position + step, Turn::Left);
      Select(false, next);
    }
  }
}

}  // namespace devava
