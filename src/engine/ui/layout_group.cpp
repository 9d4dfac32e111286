/*
 * Places an object's active children in a line or a grid, and can size the object to them.
 * `Reflow` gathers the children, lets inner groups that fit their content settle their sizes, then
 * hands over to `Arrange`. Both arrangements measure first, resize the object if it fits, and only
 * then call `CornerOf`, which reads the object's rectangle as it stands at that moment.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/mirror.h"
#include "engine/ui/text.h"

namespace devava::ui {
namespace {

void SetLength(Object& object, int axis, float length) {
  Vec2 sizeDelta = object.SizeDelta();
  // What a stretch adds to the size delta.
  const float stretched = object.AnchorMin()[axis] == object.AnchorMax()[axis] ? 0 : (object.Size() - sizeDelta)[axis];
  // Between separate anchors the size delta is only the difference from the stretch: for a length
  // of 280 across a stretch of 300 it is -20.
  sizeDelta[axis] = length - stretched;
  object.SetSizeDelta(sizeDelta);
}

// The alignments count row by row, three to a row, so only the column flips: 3 becomes 5, 4 stays
// and 5 becomes 3.
LayoutGroup::Align MirroredAlign(LayoutGroup::Align align) {
  const int index = static_cast<int>(align);
  return static_cast<LayoutGroup::Align>(index / 3 * 3 + 2 - index % 3);
}

}  // namespace

void LayoutGroup::Reflow() {
  std::vector<Object*> children;
  for (const auto& child : object->OwnedChildren()) {
    if (!child->IsActiveSelf() || std::ranges::count(ignore, child.get(), &Handle<Object>::Pointer)) continue;
    children.push_back(child.get());
    const Handle<LayoutGroup> inner = child->Get<LayoutGroup>();
    // An inner group that fits changes its own size here, which must happen before this group
    // measures it.
    if (inner && inner->fit && inner->IsEnabled()) inner->Reflow();
  }
  Arrange(children);
}

void LayoutGroup::Describe(Properties& properties) {
  properties.Add("padding", padding);
  properties.Add("align", align);
  properties.Add("fit", fit);
  properties.Add("ignore", ignore);
  properties.Add("mirrors", mirrors);
}

bool LayoutGroup::FromRight() const { return mirrors && Mirror::RightToLeft(); }

Rect LayoutGroup::Room() const {
  Insets inside = padding;
  if (FromRight()) std::swap(inside.left, inside.right);
  return inside.Shrink(object->LocalRect());
}

Vec2 LayoutGroup::CornerOf(Vec2 block) const {
  const Rect room = Room();
  const int index = static_cast<int>(FromRight() ? MirroredAlign(align) : align);
  // Column 0, 1 or 2 takes none, half or all of the spare room, and rows do the same from the top.
  // A block larger than the room makes the spare negative, so a centred one overflows both sides
  // equally.
  const Vec2 spare = (room.Size() - block) * Vec2(index % 3, index / 3) * 0.5f;
  return {room.min.x + spare.x, room.max.y - spare.y};
}

void LayoutGroup::PutCorner(Object& child, Vec2 topLeft) {
  // The local position is the pivot's: for a 100 by 40 child with a central pivot it lies 50 right
  // of the corner and 20 below it.
  child.SetLocalPosition(topLeft + child.Size() * (child.Pivot() - Vec2(0, 1)));
}

void LinearLayout::Describe(Properties& properties) {
  LayoutGroup::Describe(properties);
  properties.Add("spacing", spacing);
  properties.Add("fitTexts", fitTexts);
  properties.Add("minLength", minLength);
  properties.Add("maxLength", maxLength);
}

// Also resizes the texts, which share by one factor what the other children and the gaps leave.
// With a room of 200, of which 80 are taken, texts that want 100 and 60 get 120 / 160 = 0.75 of
// that: 75 and 45.
float LinearLayout::Measure(const std::vector<Object*>& children, float room) const {
  std::vector<std::pair<Object*, float>> texts;
  float wanted = 0;
  // Without the test for no children, the unsigned size less 1 would wrap to a huge count of gaps.
  float length = children.empty() ? 0 : spacing * (children.size() - 1);
  for (Object* child : children) {
    if (const Handle<Text> text = fitTexts ? child->Get<Text>() : nullptr) {
      wanted +=
          texts.emplace_back(child, std::ceil(axis == 0 ? text->PreferredWidth() : text->PreferredHeight())).second;
    } else {
      length += child->Size()[axis];
    }
  }
  const float granted = wanted > 0 ? std::clamp((room - length) / wanted, 0.0f, 1.0f) : 1;
  for (const auto& [text, preferred] : texts) SetLength(*text, axis, preferred * granted);
  return length + wanted * granted;
}

void LinearLayout::Arrange(const std::vector<Object*>& children) {
  const float margins = axis == 0 ? padding.left + padding.right : padding.bottom + padding.top;
  const float limit = !fit ? object->Size()[axis] : maxLength > 0 ? maxLength : INFINITY;
  const float length = Measure(children, limit - margins);
  if (fit) SetLength(*object, axis, std::max(length + margins, minLength));

  // A row that runs from the right is the same row with its children in the other order.
  std::vector<Object*> ordered = children;
  if (axis == 0 && FromRight()) std::ranges::reverse(ordered);
  // Read after the object's own resize, and only along the axis, so the other half of the square
  // block does not matter.
  float along = CornerOf(Vec2(length))[axis];
  for (Object* child : ordered) {
    Vec2 corner = CornerOf(child->Size());
    corner[axis] = along;
    PutCorner(*child, corner);
    // Up is positive, so a column steps downwards.
    along += (child->Size()[axis] + spacing) * (axis == 0 ? 1 : -1);
  }
}

void GridLayout::Describe(Properties& properties) {
  LayoutGroup::Describe(properties);
  properties.Add("cellSize", cellSize);
  properties.Add("spacing", spacing);
  properties.Add("columns", columns);
}

void GridLayout::Arrange(const std::vector<Object*>& children) {
  constexpr float kRoundingSlack = 0.01f;
  const Vec2 pitch = cellSize + spacing;
  const int count = std::ssize(children);
  // The last column needs no gap after it, hence the added spacing: a room of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing that third
  // column.
  const int fitting = (Room().Width() + spacing.x + kRoundingSlack) / std::max(pitch.x, 1.0f);
  const int across = std::max(columns > 0 ? columns : fitting, 1);
  // The rows round up: 7 children across 3 columns take 3 rows.
  const Vec2 cells(std::min(across, count), (count + across - 1) / across);
  const Vec2 block = glm::max(cells * pitch - spacing, 0.0f);
  if (fit) SetLength(*object, 1, block.y + padding.bottom + padding.top);

  const Vec2 corner = CornerOf(block);
  const int lastColumn = cells.x - 1;
  for (int i = 0; i < count; ++i) {
    // From the right, an unfinished last row also starts at the right: with three columns, child 6
    // goes to column 2.
    const int column = FromRight() ? lastColumn - i % across : i % across;
    children[i]->SetSize(cellSize);
    PutCorner(*children[i], corner + pitch * Vec2(column, -(i / across)));
  }
}

}  // namespace devava::ui
