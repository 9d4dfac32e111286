/*
 * Builds triangle meshes for boxes: plain, sliced, rounded with soft edges, or as shadows. Begin
 * sets the box and pixel size and empties the mesh, then one of the shape methods fills it, and
 * Keep may cut the result down to a partial fill. Rounded shapes are made of contours with equal
 * numbers of points, set by PrepareCorners, which Join links into rings and FillInside closes.
 * Soft edges come from cover, which fades between neighbouring contours.
 */
#include "engine/render/mesh.h"

namespace devava {
namespace {

/// How far, in pixels, a corner's chords may stray from its arc.
constexpr float kEdgeTolerance = 0.08f;
// Almost nine times as coarse as for edges, so a shadow's corner needs about a third of the
// chords.
constexpr float kShadowTolerance = 0.7f;
constexpr int kMostChords = 48;

}  // namespace

// The side of a line that inwards points to. Inwards has length 1, so Depth is a distance,
// negative on the far side.
struct Mesh::HalfPlane {
  Vec2 through;
  Vec2 inwards;

  float Depth(const Point& point) const { return glm::dot(point.at - through, inwards); }
  HalfPlane Moved(float distance) const { return {through + inwards * distance, inwards}; }
  HalfPlane Opposite() const { return {through, -inwards}; }

  // Clips a convex polygon; points on the line itself are kept, and an empty polygon stays empty.
  std::vector<Point> Cut(const std::vector<Point>& polygon) const {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point& a = polygon[i];
      const Point& b = polygon[(i + 1) % polygon.size()];
      if (Depth(a) >= 0) kept.push_back(a);
      if ((Depth(a) >= 0) == (Depth(b) >= 0)) continue;
      // The two depths have different signs here, so the divisor is never 0. Depths of 3 and -1
      // put the new corner at 0.75 of the way, with place and cover blended alike.
      const float t = Depth(a) / (Depth(a) - Depth(b));
      kept.push_back({Lerp(a.at, b.at, t), Lerp(a.place, b.place, t), Lerp(a.cover, b.cover, t)});
    }
    return kept;
  }
};

void Mesh::Begin(const Rect& rect, Vec2 pixelSize) {
  box = rect;
  pixel = pixelSize;
  points.clear();
  indices.clear();
}

void Mesh::AddQuad() {
  // This replaces the points, in the row order that AddGrid expects, from the bottom up.
  points = {{box.min, {0, 0}}, {{box.max.x, box.min.y}, {1, 0}}, {{box.min.x, box.max.y}, {0, 1}}, {box.max, {1, 1}}};
  AddGrid(2);
}

void Mesh::AddSlices(const Shape::Slices& slices) {
  const Vec2 low(slices.inBox.left, slices.inBox.bottom);
  const Vec2 high(slices.inBox.right, slices.inBox.top);
  // Borders too large for the box shrink in proportion: 30 and 30 in a width of 40 become 20 each,
  // with nothing between them.
  const Vec2 squeeze = box.Size() / glm::max(low + high, box.Size());
  const Rect middle = slices.inWindow.Shrink({{0, 0}, {1, 1}});
  const Vec2 at[] = {box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
  const Vec2 place[] = {{0, 0}, middle.min, middle.max, {1, 1}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) points.push_back({{at[x].x, at[y].y}, {place[x].x, place[y].y}});
  }
  AddGrid(4);
}

// Expects side * side points, row by row, starting at index 0, so nothing else may be in the mesh
// before them. A side of 4 gives 9 cells and 18 triangles.
void Mesh::AddGrid(int side) {
  for (int y = 0; y + 1 < side; ++y) {
    for (int x = 0; x + 1 < side; ++x) {
      const uint32_t low = y * side + x;
      const uint32_t high = low + side;
      indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
    }
  }
}

void Mesh::AddSmoothBox(float radius, float outline) {
  const float half = std::min(box.Width(), box.Height()) / 2;
  radius = std::clamp(radius, 0.0f, half);
  PrepareCorners(radius, kEdgeTolerance);

  // What is thinner than a pixel is drawn a pixel wide, and fainter.
  const bool hollow = outline > 0 && outline < half;
  // Measured before the box is widened below, as the cover would otherwise come out as 1. A line a
  // quarter of a pixel thick gets a cover of 0.25.
  const Vec2 thickness = (hollow ? Vec2(outline) : box.Size()) / pixel;
  const float cover = std::min({thickness.x, thickness.y, 1.0f});
  const Vec2 lacking = glm::max(pixel - box.Size(), 0.0f) * 0.5f;
  box = {box.min - lacking, box.max + lacking};
  // The fade runs from half a pixel outside the edge to half a pixel inside it, so the shape keeps
  // its apparent size.
  const uint32_t outside = AddContour(radius, pixel * -0.5f, 0);
  const uint32_t edge = AddContour(radius, pixel * 0.5f, cover);
  Join(outside, edge);
  if (!hollow) return FillInside(edge);

  const Vec2 width = glm::max(Vec2(outline), pixel);
  const uint32_t innerEdge = AddContour(radius, width - pixel * 0.5f, cover);
  Join(edge, innerEdge);
  Join(innerEdge, AddContour(radius, width + pixel * 0.5f, 0));
}

void Mesh::AddShadow(float radius, float blur, std::optional<float> hiddenFrom) {
  const float half = std::min(box.Width(), box.Height()) / 2;
  // At least one pixel, which also keeps the division by blur below from being one by 0.
  blur = std::max(blur, pixel.x);
  const float depth = std::min(blur, half);
  // Blurring rounds a corner.
  radius = std::min(std::max(radius, depth), half);
  // The outermost contour has the largest radius, so its need for chords serves all of them.
  PrepareCorners(radius + blur, kShadowTolerance);

  const auto addContour = [&](float inset) {
    const uint32_t first = AddContour(radius, Vec2(inset), 1);
    // Here place.x tells how far through the fade a point lies, not where it is in the box. With a
    // blur of 8, an inset of -8 gives 1, the edge 0.5, and an inset of 8 gives 0.
    const Vec2 place(std::max(0.5f - inset / (2 * blur), 0.0f), 0.5f);
    for (size_t i = first; i < points.size(); ++i) points[i].place = place;
    return first;
  };
  const uint32_t outside = addContour(-blur);
  // With hiddenFrom, nothing is drawn further in than that inset. If it lies beyond the fade, a
  // second ring bridges the gap.
  const uint32_t inside = addContour(std::min(depth, hiddenFrom.value_or(depth)));
  Join(outside, inside);
  if (!hiddenFrom) {
    FillInside(inside);
  } else if (*hiddenFrom > depth) {
    Join(inside, addContour(*hiddenFrom));
  }
}

// Fills corner with points on a quarter of the unit circle, both ends included. A radius of 0 or
// less leaves one point, for square corners. Contours that are to be joined must be made after the
// same call.
void Mesh::PrepareCorners(float radius, float tolerance) {
  corner.assign(1, {1, 0});
  if (radius <= 0) return;
  // n chords stray from a quarter circle of radius r by r * (pi / 4n)^2 / 2.
  const float needed = 0.555f * std::sqrt(radius / std::min(pixel.x, pixel.y) / tolerance);
  const int chords = static_cast<int>(std::clamp<float>(std::ceil(needed), 2, kMostChords));
  const Vec2 turn = Direction(90.0f / chords);
  for (int i = 1; i < chords; ++i) {
    const Vec2 last = corner.back();
    corner.emplace_back(last.x * turn.x - last.y * turn.y, last.x * turn.y + last.y * turn.x);
  }
  // The last point is set exactly, so that rounding from the repeated turns does not reach the
  // straight sides.
  corner.emplace_back(0, 1);
}

uint32_t Mesh::AddContour(float radius, Vec2 inset, float cover) {
  const auto first = static_cast<uint32_t>(points.size());
  // An inset beyond the middle collapses the contour onto the centre instead of turning it inside
  // out. A negative inset lies outside the box and widens the corners, unless they are square.
  const Vec2 half = glm::max(box.Size() * 0.5f - inset, 0.0f);
  const Vec2 reach = radius > 0 ? glm::clamp(radius - inset, Vec2(0), half) : Vec2(0);
  const Vec2 perUnit = 1.0f / box.Size();
  for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 centre = box.Centre() + side * (half - reach);
    for (const Vec2& unit : corner) {
      // Mirroring reverses the direction of the arc in the second and fourth corners. Swapping x
      // and y there restores it, so the points run round the box without a jump.
      const Vec2 at = centre + side * reach * (side.x == side.y ? unit : Vec2(unit.y, unit.x));
      points.push_back({at, (at - box.min) * perUnit, cover});
    }
  }
  return first;
}

void Mesh::Join(uint32_t outer, uint32_t inner) {
  const auto count = static_cast<uint32_t>(4 * corner.size());
  // Starting with last at the final point closes the ring.
  for (uint32_t last = count - 1, i = 0; i < count; last = i++) {
    indices.insert(indices.end(), {outer + last, outer + i, inner + last, inner + last, outer + i, inner + i});
  }
}

void Mesh::FillInside(uint32_t contour) {
  // Halving again and again leaves a few fat triangles in the middle, where a fan would give long slivers.
  const auto fillSpan = [&](const auto& self, uint32_t from, uint32_t to) -> void {
    if (to - from < 2) return;
    const uint32_t middle = (from + to) / 2;
    indices.insert(indices.end(), {from, middle, to});
    self(self, from, middle);
    self(self, middle, to);
  };
  // The contour must be convex. Its closing edge is the base of the first triangle; 4 points give
  // 2 triangles, and n give n - 2.
  fillSpan(fillSpan, contour, contour + 4 * corner.size() - 1);
}

// Call it after the shape is complete: it cuts a copy of the mesh and rebuilds this one from the
// pieces.
void Mesh::Keep(Shape::Fill fill, float amount) {
  if (fill == Shape::Fill::Whole || amount >= 1) return;
  const Mesh whole = *this;
  Begin(box, pixel);
  const Vec2 filled = box.Size() * amount;
  if (fill == Shape::Fill::FromLeft) return AddCut(whole, {{box.min + filled, {-1, 0}}});
  if (fill == Shape::Fill::FromBottom) return AddCut(whole, {{box.min + filled, {0, -1}}});
  if (fill == Shape::Fill::FromRight) return AddCut(whole, {{box.max - filled, {1, 0}}});
  if (fill == Shape::Fill::FromTop) return AddCut(whole, {{box.max - filled, {0, 1}}});

  const HalfPlane right{box.Centre(), {1, 0}};
  // The round fill runs clockwise from the top. Past one half, the right side goes in whole and
  // only the left is still cut, because an angle over 180 degrees is no single half plane.
  if (amount > 0.5f) AddCut(whole, {right});
  const HalfPlane lastHalf = amount > 0.5f ? right.Opposite() : right;
  // At an amount of 0.25 this points up, which leaves the upper right quarter; at 0.75 it points
  // down, for the lower left.
  const HalfPlane swept{box.Centre(), Direction(180 - 360 * amount)};
  const HalfPlane solid = swept.Moved(pixel.x / 2);
  const HalfPlane fringe = swept.Moved(-pixel.x / 2);
  AddCut(whole, {lastHalf, solid});
  // A strip one pixel wide along the moving edge, in which the cover falls to 0. Its inner border
  // meets the solid part.
  AddCut(whole, {lastHalf, solid.Opposite(), fringe}, &fringe);
}

// Appends the part of each triangle that lies within all the planes. Points are no longer shared
// between triangles, and whole must be another mesh, as this one grows meanwhile.
void Mesh::AddCut(const Mesh& whole, std::initializer_list<HalfPlane> planes, const HalfPlane* fringe) {
  for (size_t i = 0; i < whole.indices.size(); i += 3) {
    std::vector<Point> polygon;
    for (size_t k = i; k < i + 3; ++k) polygon.push_back(whole.points[whole.indices[k]]);
    for (const HalfPlane& plane : planes) polygon = plane.Cut(polygon);

    const auto first = static_cast<uint32_t>(points.size());
    for (Point point : polygon) {
      if (fringe) point.cover *= std::clamp(fringe->Depth(point) / pixel.x, 0.0f, 1.0f);
      points.push_back(point);
    }
    // Cutting a triangle leaves a convex polygon, so a fan from its first corner covers it: 5
    // corners make 3 triangles. With fewer than 3 corners nothing is drawn.
    for (uint32_t k = first + 2; k < points.size(); ++k) indices.insert(indices.end(), {first, k - 1, k});
  }
}

}  // namespace devava
