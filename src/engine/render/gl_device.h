#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_history.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gl_texture.h"

namespace devava {

/// Carries out draw lists on a context of its own. Drawing answers the number of draw calls.
///
/// What a list begins with, up to `same`, must be what the last list that was given a `same` began with. That part is
/// drawn once into a texture of its own, which is then copied at the start of each frame, as long as drawing it would
/// cost more than the copy. Without a `same` the list is drawn whole, and the kept part stays as it was.
class GlDevice {
 public:
  explicit GlDevice(std::unique_ptr<GlContext> context);

  const GlContext& Context() const { return *context; }

  /// Draws with the list's origin at `corner` of the window, bars around it, and presents.
  int DrawInWindow(const DrawList& list, Vec2 corner, const std::optional<FrameHistory::Same>& same = {});
  /// Returns when the graphics card has finished.
  int DrawOffscreen(const DrawList& list, const std::optional<FrameHistory::Same>& same = {});
  /// What `DrawOffscreen` drew last.
  Bitmap ReadOffscreen() { return offscreen->Read(); }

 private:
  /// A texture, or the window when that is null, and where the list's origin lies in it.
  struct Target {
    GlTexture* texture = nullptr;
    Vec2 corner;
  };

  int Draw(const DrawList& list, const Target& target, const std::optional<FrameHistory::Same>& same);
  /// Makes the whole of the target current.
  void Aim(const DrawList& list, const Target& target);
  /// Makes the target current and clears it.
  void Begin(const DrawList& list, const Target& target);
  /// Draws the list from one place to another. Both lie outside layers.
  int DrawPart(const DrawList& list, const Target& target, ListPlace from, ListPlace to);
  void BindSources(const Batch& batch, GlTexture* layer, Vec2 targetSize);

  std::unique_ptr<GlContext> context;
  GlPrograms programs;
  ResidentPictures residents;
  /// Stands in for a material's mask when it has none.
  GlTexture neutralMask;
  std::unique_ptr<GlTexture> offscreen;
  /// One for each depth of nested masks.
  std::vector<std::unique_ptr<GlTexture>> layers;
  /// What the lists have begun with, drawn up to `keptEnd`.
  std::unique_ptr<GlTexture> kept;
  ListPlace keptEnd;
};

}  // namespace devava
