#pragma once

#include "engine/scene/component.h"

namespace devava {

/// Marks the coin pill of a page's header, on whichever side of the header it lies, so that a panel that comes over
/// the page can show its own balance exactly there.
class HeaderPill final : public Component {
 public:
  /// The header pill shown most lately of those that are still on the screen, or null.
  static Handle<HeaderPill> Showing();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Lays its object, a panel's balance, exactly over the pill of the header beneath the panel, every frame that the
/// header shows one. Where none shows, as in a game, the object keeps the place that its layout gives it.
class OnHeaderPill final : public Component {
 public:
  /// Where the balance stands this frame, in world units: on the header's pill while one shows, else at its own place.
  Rect Area() const;

 protected:
  void OnLayout() override;
};

}  // namespace devava
