#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava {

/// The room on the screen that a dialog's card may take, in world units: the safe area less `margin` (in the panel's
/// units), below the panel's own balance, shown or not, where it lies over the card's column, so that the two never
/// share room, clear of the screen's bars that show (`ScreenBar`) and above the banner ad while it shows.
Rect DialogRoom(const Object& card, float margin);

/// Marks a bar along the top or the bottom of a screen, as a game's top bar or the home's tab bar, whose buttons a
/// dialog's card keeps clear of while the bar shows. Which edge it keeps to is read from where it stands.
class ScreenBar final : public Component {
 public:
  /// The bars that show now.
  static std::vector<Handle<ScreenBar>> Showing();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The placement that the layout or a screen's own code gave an object, kept apart from the one that fitting set, so
/// that fitting never builds on itself and a placement given later is taken as the new one.
class GivenPlacement {
 public:
  /// The object's rectangle as it was given, in its parent's space, its own scale left out.
  Rect Take(const Object& object);
  /// Gives the object that rectangle instead, keeping its anchors and pivot.
  void Set(Object& object, const Rect& rect);

 private:
  Vec2 size, position, setSize, setPosition;
  bool set = false;
};

/// Keeps a dialog's card whole in its `DialogRoom`, and below its sibling `above` and over its sibling `below` where
/// those are shown. The card keeps its place and height where they fit; otherwise it moves into the room, and where the
/// room is less high than the card, takes the room's height, keeping its width. Its top and bottom parts keep their
/// anchors; a part between them that `GivesWay` shrinks to what they leave.
class FitsRoom final : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  void OnLayout() override;

 private:
  float margin = 36;
  Handle<Object> above, below;
  GivenPlacement given;
};

/// A picture or art that gives way to the parts above and below it when its card is too short for all of them: it
/// shrinks, keeping its shape and its column, into the room between its siblings `above` and `below` (the parent's
/// edges where none is named), less `gaps` (below, above). Where it fits, it keeps its place. With `like`, it follows
/// another part that gives way: it shrinks by that part's share and keeps its offset from that part's middle, as a glow
/// does. With `crops`, it keeps its width and gives way in height alone, as a scene that covers the top of a card shows
/// less of itself.
class GivesWay final : public Component {
 public:
  void Describe(Properties& properties) override;

  /// How much of its given size it keeps: 1 where it fits.
  float Share() const { return share; }
  /// Its middle as given and as placed, in its parent's space.
  Vec2 GivenMiddle() const { return givenMiddle; }
  Vec2 Middle() const { return middle; }

 protected:
  void OnLayout() override { Fit(); }

 private:
  void Fit();

  Handle<Object> above, below;
  Vec2 gaps{24, 24};
  Handle<GivesWay> like;
  bool crops = false;
  GivenPlacement given;
  float share = 1;
  Vec2 givenMiddle, middle;
};

}  // namespace devava
