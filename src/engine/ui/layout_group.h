#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava::ui {

/// Base of the components that place their object's active children in sibling order, late in every frame.
/// The children keep their anchors and pivots; their scale plays no part. While the game reads from right to left a
/// group is laid out mirrored, as a `Mirror` lays out its children: rows run from the right, a grid's first cell is at
/// its right, and left and right swap in its alignment and padding.
class LayoutGroup : public Component {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

  /// Places the children now, groups among them first, for code that cannot wait for the frame's end.
  void Reflow();

  void Describe(Properties& properties) override;

  Insets padding;
  /// Where the children lie when they leave room.
  Align align = Align::Centre;
  /// The object takes the length of its content: a row its width, a column or a grid its height.
  bool fit = false;
  /// Children that are left where they are, such as a background.
  std::vector<Handle<Object>> ignore;
  /// Follows the reading direction. Off for a row that must keep its order in every language, such as a board's.
  bool mirrors = true;

  /// Whether the group is being laid out from the right.
  bool FromRight() const;

 protected:
  void OnLayout() override { Reflow(); }
  virtual void Arrange(const std::vector<Object*>& children) = 0;

  /// The rectangle inside the padding.
  Rect Room() const;
  /// The top-left corner of a block of that size, aligned in the room.
  Vec2 CornerOf(Vec2 block) const;
  static void PutCorner(Object& child, Vec2 topLeft);
};

/// A row or a column. The children keep their sizes, except for texts.
class LinearLayout : public LayoutGroup {
 public:
  void Describe(Properties& properties) override;

  float spacing = 0;
  /// A text child takes its preferred width in a row, and its preferred height in a column. Where room is short, the
  /// texts share what the others leave, and shrink if their style allows.
  bool fitTexts = true;
  /// Limits for `fit`; a maximum of 0 is none.
  float minLength = 0;
  float maxLength = 0;

 protected:
  explicit LinearLayout(int axis) : axis(axis) {}
  void Arrange(const std::vector<Object*>& children) override;

 private:
  /// Sizes the texts, and gives the length of all the children with their gaps.
  float Measure(const std::vector<Object*>& children, float room) const;

  int axis;
};

/// From left to right, or from right to left in a right-to-left language.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, row by row from the top left, or from the top right in a right-to-left language.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { align = Align::TopLeft; }

  void Describe(Properties& properties) override;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  /// 0 is as many as fit.
  int columns = 0;

 protected:
  void Arrange(const std::vector<Object*>& children) override;
};

}  // namespace devava::ui
