/*
 * Lays the placement attributes of a layout element over a placement. The rule table decides the
 * order in which they apply, whatever order the element lists them in, because several rules write
 * the same fields or read what an earlier one has set. Each rule changes the placement in place,
 * so fields that no attribute touches keep their values.
 */
#include "engine/scene/placement_attributes.h"

#include "engine/scene/blueprint.h"

namespace devava {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

template <class T>
T Read(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

Vec2 ReadPoint(std::string_view text) {
  constexpr std::string_view kNames[] = {"bottom-left", "bottom",   "bottom-right", "left",     "centre",
                                         "right",       "top-left", "top",          "top-right"};
  // The names run in rows of three from the bottom, so "top" at index 7 gives (1, 2) * 0.5 = (0.5,
  // 1). Other text is read as numbers.
  const int index = std::ranges::find(kNames, text) - kNames;
  return index < std::ssize(kNames) ? Vec2(index % 3, index / 3) * 0.5f : Read<Vec2>(text);
}

void Stretch(Placement& p, int axis, Vec2 insets) {
  p.anchorMin[axis] = 0;
  p.anchorMax[axis] = 1;
  p.sizeDelta[axis] = -insets[0] - insets[1];
  // Uses the pivot set so far. Insets 10 and 30 with pivot 0.5 give a delta of -40 and a position
  // of 10 - 20 = -10, which puts the edges at 10 and -30 from their anchors.
  p.anchoredPosition[axis] = insets[0] + p.sizeDelta[axis] * p.pivot[axis];
}

void Anchor(Placement& p, std::string_view text) {
  // A size that was relative to a stretch means nothing at a point.
  for (const int axis : {kX, kY}) {
    if (p.anchorMin[axis] == p.anchorMax[axis]) continue;
    p.anchoredPosition[axis] = 0;
    p.sizeDelta[axis] = Placement().sizeDelta[axis];
  }
  // The pivot moves along with the anchors, so at position 0 "top-left" puts the object's own top
  // left corner on its parent's.
  p.anchorMin = p.anchorMax = p.pivot = ReadPoint(text);
}

void Anchors(Placement& p, std::string_view text) {
  const auto [minX, minY, maxX, maxY] = Read<Insets>(text);
  p.anchorMin = {minX, minY};
  p.anchorMax = {maxX, maxY};
  for (const int axis : {kX, kY}) {
    // A spread axis drops its earlier size and fills its share exactly, unless a later rule sets a
    // size.
    if (p.anchorMin[axis] != p.anchorMax[axis]) p.sizeDelta[axis] = 0;
  }
}

void StretchBoth(Placement& p, std::string_view text) {
  const auto insets = Read<Insets>(text);
  Stretch(p, kX, {insets.left, insets.right});
  Stretch(p, kY, {insets.bottom, insets.top});
}

void Pivot(Placement& p, std::string_view text) {
  const Vec2 pivot = ReadPoint(text);
  for (const int axis : {kX, kY}) {
    if (p.anchorMin[axis] == p.anchorMax[axis]) continue;
    // Keeps both edges of a stretched axis where they are. With a delta of -40, going from pivot
    // 0.5 to 0 adds 20, so a position of -10 becomes 10. Between equal anchors the position stays
    // and the object shifts instead.
    p.anchoredPosition[axis] += p.sizeDelta[axis] * (pivot[axis] - p.pivot[axis]);
  }
  p.pivot = pivot;
}

struct Rule {
  std::string_view name;
  void (*apply)(Placement&, std::string_view);
};

// In the order in which they apply.
constexpr Rule kRules[] = {
    {"anchor", Anchor},
    {"anchors", Anchors},
    {"size", [](Placement& p, std::string_view text) { ParseValue(text, p.sizeDelta); }},
    {"at", [](Placement& p, std::string_view text) { ParseValue(text, p.anchoredPosition); }},
    {"stretch", StretchBoth},
    {"stretchX", [](Placement& p, std::string_view text) { Stretch(p, kX, Read<Vec2>(text)); }},
    {"stretchY", [](Placement& p, std::string_view text) { Stretch(p, kY, Read<Vec2>(text)); }},
    {"width", [](Placement& p, std::string_view text) { ParseValue(text, p.sizeDelta.x); }},
    {"height", [](Placement& p, std::string_view text) { ParseValue(text, p.sizeDelta.y); }},
    {"x", [](Placement& p, std::string_view text) { ParseValue(text, p.anchoredPosition.x); }},
    {"y", [](Placement& p, std::string_view text) { ParseValue(text, p.anchoredPosition.y); }},
    {"pivot", Pivot},
    {"scale", [](Placement& p, std::string_view text) { ParseValue(text, p.scale); }},
    {"angle", [](Placement& p, std::string_view text) { ParseValue(text, p.angle); }},
};

}  // namespace

bool IsPlacementAttribute(std::string_view name) {
  return std::ranges::find(kRules, name, &Rule::name) != std::end(kRules);
}

void ApplyPlacementAttributes(const LayoutElement& element, Placement& placement) {
  // Rules form the outer loop so that the table's order wins: y="5" written before at="1 2" still
  // ends as (1, 5).
  for (const Rule& rule : kRules) {
    for (const LayoutElement::Attribute& attribute : element.attributes) {
      if (attribute.name == rule.name) ApplyAttribute(attribute, [&] { rule.apply(placement, attribute.value); });
    }
  }
}

}  // namespace devava
