#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "ui_kit/snap_row.h"

namespace devava {

class BannerControl;
class RecyclingList;

/// The pager of the banner strip, on the content that holds the cards: one card a page, left to right, without end.
/// It snaps to a card when a drag ends, steps to the next card every `DefalutTimeer` seconds, and wraps round by moving
/// the first card behind the last (or the last before the first), so that the cards' own order never changes. With
/// fewer than two cards it stands still and shows no dots. A drag that starts up or down scrolls the feed instead.
///
/// Positions are the content's anchored x: 0 shows the first slot, and -slot.x any other. In a language that reads from
/// the right the later cards lie to the left, and the strip moves right to bring them in.
class MyScrollLoop : public Component {
 public:
  /// Lays out the content's active children as the pages, in their order, with one dot each, and wires their
  /// pointer relays. It keeps the card that was showing, if it is still there.
  void Init(Handle<BannerControl> control);
  /// Moves to the card of that index, in child order.
  void Select(bool fromUser, int index);

  void OnEnter_Item(const PointerEvent& event);
  void OnBeginDrag_Item(const PointerEvent& event);
  void OnDrag_Item(const PointerEvent& event);
  void OnEndDrag_Item(const PointerEvent& event);

  int PageCount() const { return static_cast<int>(prefabs.size()); }

  /// The children's names; only their count matters.
  std::vector<std::string> Data;
  /// The cards in child order, and in the order they are shown.
  std::vector<Handle<Object>> prefabs;
  std::vector<Handle<Object>> sortprefabs;
  Handle<BannerControl> mBannerControl;
  /// The slot of each position.
  std::vector<Vec2> itemCellinfo;
  /// The content's x for each position, and the snap there. A touch holds it, and it settles as soon as it is let go.
  SnapRow row;
  float space = 250;
  float targetpos = 0;
  bool isleft = true;
  bool IsDraging = false;
  /// The card nearest the screen's middle.
  int CurrentIndex = 0;
  bool AutoSlid = true;
  float offsetvec = 0;
  float mouse_X = 0;
  /// From the last drag: -1 to the left, 1 to the right, 0 too short to count.
  int enddrag_Direction = 0;
  int dragIngIndex = 0;
  float DefalutTimeer = 5;
  /// Seconds to the next step.
  float timeer = 5;

 protected:
  void OnUpdate() override;

 private:
  enum class Turn { Right, Left };
  /// Moves the last card before the first, or the first behind the last, and puts each on its slot.
  void Rotate(Turn turn);
  void Wrap(float position, Turn turn);
  float LastSlot() const { return std::abs(itemCellinfo.back().x); }
  Routine WatchRelease();
  /// The list that the strip scrolls with, which takes the drags that go up or down.
  Handle<RecyclingList> Feed() const;

  /// 1 where the cards run to the right, -1 where they run to the left.
  float sense = 1;
  RoutineHandle releaseWatch;
  bool isScrollingFeed = false;
};

}  // namespace devava
