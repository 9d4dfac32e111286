#include "ui_kit/fits_room.h"

#include <algorithm>
#include <iterator>

#include "engine/core/singleton.h"
#include "engine/scene/properties.h"
#include "platform/banner_area.h"
#include "platform/safe_area.h"
#include "ui_kit/header_pill.h"

namespace devava {
namespace {

Rect RectOf(const Object& object, Vec2 sizeDelta, Vec2 anchoredPosition) {
  const Vec2 size = object.Size() - object.SizeDelta() + sizeDelta;
  const Vec2 pivot = object.LocalPosition() - object.AnchoredPosition() + anchoredPosition;
  return {pivot - object.Pivot() * size, pivot + (1.0f - object.Pivot()) * size};
}

Rect RectOf(const Object& object) { return RectOf(object, object.SizeDelta(), object.AnchoredPosition()); }

/// The start of a span of that length nearest to `from` that keeps it within [low, high], or at `low` if none does.
float Within(float from, float length, float low, float high) {
  return std::clamp(from, low, std::max(low, high - length));
}

/// The object at the top of the tree that holds this one: a scene's root, or a canvas of its own, as an ad's.
const Object* TopOf(const Object& object) {
  const Object* top = &object;
  while (const Handle<Object> parent = top->Parent()) top = parent.Pointer();
  return top;
}

/// The bars on the screen.
struct ShownBars : Singleton<ShownBars> {
  std::vector<Handle<ScreenBar>> bars;
};

}  // namespace

std::vector<Handle<ScreenBar>> ScreenBar::Showing() {
  auto& shown = ShownBars::Instance().bars;
  std::erase_if(shown, [](const Handle<ScreenBar>& bar) { return !bar; });
  std::vector<Handle<ScreenBar>> running;
  std::ranges::copy_if(shown, std::back_inserter(running), [](const Handle<ScreenBar>& bar) {
    return bar->IsRunning() && !bar->object->WorldBounds().IsEmpty();
  });
  return running;
}

void ScreenBar::OnEnable() {
  auto& shown = ShownBars::Instance().bars;
  if (std::ranges::find(shown, Handle<ScreenBar>(this)) == shown.end()) shown.push_back(this);
}

void ScreenBar::OnDisable() { std::erase(ShownBars::Instance().bars, Handle<ScreenBar>(this)); }

Rect GivenPlacement::Take(const Object& object) {
  if (!set || object.SizeDelta() != setSize || object.AnchoredPosition() != setPosition) {
    size = object.SizeDelta();
    position = object.AnchoredPosition();
  }
  return RectOf(object, size, position);
}

void GivenPlacement::Set(Object& object, const Rect& rect) {
  const Rect taken = RectOf(object, size, position);
  const Vec2 pivot = object.Pivot();
  setSize = size + rect.Size() - taken.Size();
  setPosition = position + (rect.min + pivot * rect.Size()) - (taken.min + pivot * taken.Size());
  set = true;
  object.SetSizeDelta(setSize);
  object.SetAnchoredPosition(setPosition);
}

Rect DialogRoom(const Object& card, float margin) {
  const Handle<Object> panel = card.Parent();
  const float gap = margin * (panel ? panel->WorldScale().y : 1.0f);
  Rect room = Insets{gap, gap, gap, gap}.Shrink(platform::SafeArea());
  const Rect column = card.WorldBounds();
  const auto overColumn = [&column](const Rect& area) {
    return area.max.x > column.min.x && area.min.x < column.max.x;
  };
  const auto below = [&](const Rect& area) {
    if (overColumn(area)) room.max.y = std::min(room.max.y, area.min.y - gap);
  };
  if (panel) {
    for (const Handle<Object>& child : panel->Children()) {
      // A balance hidden for a moment, as while coins fly to it, keeps its room: the card does not jump.
      if (const Handle<OnHeaderPill> balance = child->Get<OnHeaderPill>()) below(balance->Area());
    }
  }
  // The page's own header and bars, where the card comes over a page that shows them; a card over everything, as an
  // ad's, takes no notice of them.
  const Object* page = TopOf(card);
  if (const Handle<HeaderPill> pill = HeaderPill::Showing(); pill && TopOf(*pill->object) == page) {
    below(pill->object->WorldBounds());
  }
  const float middle = platform::SafeArea().Centre().y;
  for (const Handle<ScreenBar>& bar : ScreenBar::Showing()) {
    const Rect area = bar->object->WorldBounds();
    if (TopOf(*bar->object) != page || !overColumn(area)) continue;
    if (area.Centre().y > middle) {
      room.max.y = std::min(room.max.y, area.min.y - gap);
    } else {
      room.min.y = std::max(room.min.y, area.max.y + gap);
    }
  }
  if (const Rect banner = platform::BannerArea::Instance().Area(); !banner.IsEmpty()) {
    room.min.y = std::max(room.min.y, banner.max.y + gap);
  }
  return room;
}

void FitsRoom::Describe(Properties& properties) {
  properties.Add("margin", margin);
  properties.Add("above", above);
  properties.Add("below", below);
}

void FitsRoom::OnLayout() {
  const Handle<Object> parent = object->Parent();
  if (!parent || !parent->WorldTransform().IsInvertible()) return;
  Rect card = given.Take(*object);
  const Rect world = DialogRoom(*object, margin);
  float low = parent->ToLocal(world.min).y, high = parent->ToLocal(world.max).y;
  if (above && above->IsActive()) high = std::min(high, RectOf(*above).min.y - margin);
  if (below && below->IsActive()) low = std::max(low, RectOf(*below).max.y + margin);
  const float height = std::min(card.Height(), std::max(high - low, 0.0f));
  // The pivot stays where it was given, as far as the room allows: a box that hangs from a button keeps its top.
  const float pivotY = card.min.y + object->Pivot().y * card.Height();
  const float bottom = Within(pivotY - object->Pivot().y * height, height, low, high);
  card.min.y = bottom;
  card.max.y = bottom + height;
  given.Set(*object, card);
}

void GivesWay::Describe(Properties& properties) {
  properties.Add("above", above);
  properties.Add("below", below);
  properties.Add("gaps", gaps);
  properties.Add("like", like);
  properties.Add("crops", crops);
}

void GivesWay::Fit() {
  const Handle<Object> parent = object->Parent();
  if (!parent) return;
  const Rect part = given.Take(*object);
  givenMiddle = part.Centre();
  Vec2 size = part.Size();
  if (like) {
    like->Fit();
    share = like->Share();
    middle = like->Middle() + (givenMiddle - like->GivenMiddle()) * share;
  } else {
    const Rect edges = parent->LocalRect();
    const float high = (above ? RectOf(*above).min.y : edges.max.y) - gaps.y;
    const float low = (below ? RectOf(*below).max.y : edges.min.y) + gaps.x;
    share = part.Height() > 0 ? std::clamp((high - low) / part.Height(), 0.0f, 1.0f) : 1.0f;
    const float height = part.Height() * share;
    middle = {givenMiddle.x, Within(givenMiddle.y - height / 2, height, low, high) + height / 2};
  }
  size.y *= share;
  if (!crops) size.x *= share;
  given.Set(*object, {middle - size / 2.0f, middle + size / 2.0f});
}

}  // namespace devava
