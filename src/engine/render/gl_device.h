#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gl_texture.h"

namespace devava {

/// Carries out draw lists on a context of its own. Drawing answers the number of draw calls.
class GlDevice {
 public:
  explicit GlDevice(std::unique_ptr<GlContext> context);

  const GlContext& Context() const { return *context; }

  /// Draws with the list's origin at `corner` of the window, bars around it, and presents.
  int DrawInWindow(const DrawList& list, Vec2 corner);
  /// Returns when the graphics card has finished.
  int DrawOffscreen(const DrawList& list);
  /// What `DrawOffscreen` drew last.
  Bitmap ReadOffscreen() { return offscreen->Read(); }

 private:
  /// A texture, or the window when that is null, and where the list's origin lies in it.
  struct Target {
    GlTexture* texture = nullptr;
    Vec2 corner;
  };

  int Draw(const DrawList& list, const Target& target);
  void BindSources(const Batch& batch, GlTexture* layer);

  std::unique_ptr<GlContext> context;
  GlPrograms programs;
  ResidentPictures residents;
  /// Stands in for a material's mask when it has none.
  GlTexture neutralMask;
  std::unique_ptr<GlTexture> offscreen;
  /// One for each depth of nested masks.
  std::vector<std::unique_ptr<GlTexture>> layers;
};

}  // namespace devava
