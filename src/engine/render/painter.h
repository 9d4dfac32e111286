#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/shape.h"
#include "engine/text/glyph.h"

namespace devava {

class Atlas;
struct Batch;
struct DrawList;

/// What a component's `Draw` paints with. Each call takes a transform from the caller's own space to the screen,
/// usually `object->WorldTransform()`. Later calls cover earlier ones, and what cannot be seen costs next to nothing.
class Painter {
 public:
  /// What an object's groups and clips hand down to everything below it.
  struct State {
    float alpha = 1;
    /// In the target's pixels.
    Rect clip;
  };

  /// Paints the logical screen into `list`, at the list's size.
  Painter(DrawList& list, Atlas& atlas);

  /// A sprite, or without one a rectangle of plain colour.
  void DrawSprite(const Affine& transform, const Rect& rect, const Color& color, const Sprite& sprite = {});
  void DrawShape(const Affine& transform, const Shape& shape);
  void DrawGlyphs(const Affine& transform, std::span<const PlacedGlyph> glyphs, const Color& color, bool ownColors);

  /// Whether anything painted in the rectangle could be seen.
  bool Shows(const Affine& transform, const Rect& rect) const;

  // For the walk over the scene.

  void Fade(float alpha) { state.alpha *= std::clamp(alpha, 0.0f, 1.0f); }
  void Clip(const Rect& screenArea);
  bool IsBlind() const;
  const State& GetState() const { return state; }
  void Restore(const State& earlier) { state = earlier; }
  /// Screen units to one unit of the canvas that is being painted. Text that is at rest on it is drawn the sharpest.
  void SetCanvasScale(float scale) { canvasScale = scale; }
  /// What is painted between these two shows only where the shape is opaque.
  void BeginMask();
  void EndMask(const Affine& transform, const Shape& shape);

 private:
  struct Paint;

  Affine ToPixels(const Affine& transform) const;
  void DrawShadow(const Affine& toPixels, const Shape& shape);
  bool BuildMesh(const Affine& toPixels, const Shape& shape);
  Paint PaintOf(const Affine& toPixels, const Shape& shape);
  void UseBatch(const Paint& paint, const Rect& bounds);
  void AddMesh(const Affine& toPixels, const Shape& shape, const Paint& paint);

  DrawList& list;
  Atlas& atlas;
  const Vec2 pixelsPerUnit;
  float canvasScale = 1;
  int openMasks = 0;
  State state;
  Mesh mesh;
};

}  // namespace devava
