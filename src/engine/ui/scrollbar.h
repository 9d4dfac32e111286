#pragma once

#include "engine/scene/component.h"

namespace devava::ui {

class ScrollView;

/// The position of the scroll view that names it, as a value and as a handle that shows while the content moves.
class Scrollbar : public Component {
 public:
  /// The view's normalised position along its axis, right at once and not clamped: 1 at the top, 0 at the left.
  float Value() const;
  /// Moves the view's content.
  void SetValue(float newValue);

  void Describe(Properties& properties) override;

  /// Optional: a child with a graphic. The bar places it, and fades it through its state tint.
  Handle<Object> handle;

 protected:
  void OnLayout() override;

 private:
  friend class ScrollView;

  int Axis() const;

  Handle<ScrollView> view;
  /// The value when last drawn; without a view, simply the value.
  float value = 1;
  float secondsLeft = 0;
};

}  // namespace devava::ui
