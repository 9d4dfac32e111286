#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/shape.h"

namespace devava {

/// The triangles of one shape in its own space. An edge is made smooth by a fringe one pixel wide over which the cover
/// falls to nothing, so that every shape is drawn by the same trivial shader, sharp at any scale.
class Mesh {
 public:
  struct Point {
    Vec2 at;
    /// Where in the texture's window, from 0 to 1.
    Vec2 place;
    float cover = 1;
  };

  /// Empties the mesh for a shape in that rectangle. `pixelSize` is the size of a screen pixel in the shape's space.
  void Begin(const Rect& rect, Vec2 pixelSize);

  void AddQuad();
  void AddSlices(const Shape::Slices& slices);
  void AddSmoothBox(float radius, float outline);
  /// `place.x` runs from 0 where the shadow is full to 1 where it ends. Further than `hiddenFrom` inside the rectangle
  /// it is left out.
  void AddShadow(float radius, float blur, std::optional<float> hiddenFrom);

  /// Cuts away what is not filled.
  void Keep(Shape::Fill fill, float amount);

  std::vector<Point> points;
  std::vector<uint32_t> indices;

 private:
  struct HalfPlane;

  void AddGrid(int side);
  void PrepareCorners(float radius, float tolerance);
  uint32_t AddContour(float radius, Vec2 inset, float cover);
  void Join(uint32_t outer, uint32_t inner);
  void FillInside(uint32_t contour);
  void AddCut(const Mesh& whole, std::initializer_list<HalfPlane> planes, const HalfPlane* fringe = nullptr);

  Rect box;
  Vec2 pixel;
  /// Unit vectors through the first quarter turn, one for each point of a corner.
  std::vector<Vec2> corner;
};

}  // namespace devava
