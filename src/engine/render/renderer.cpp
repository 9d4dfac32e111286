/*
 * Paints the canvases into a draw list and passes it to the graphics device, in a window or off
 * screen. `Present` keeps the list on show beside the one being painted and skips the device when
 * they are equal, while `DrawOffscreen` draws each time. Both ask the history which part has
 * stayed the same, just before they draw.
 */
#include "engine/render/renderer.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/gl_device.h"
#include "engine/render/painter.h"
#include "engine/render/scene_painting.h"
#include "engine/render/screen.h"

namespace devava {
namespace {

/// Runs graphics calls that answer their number of draw calls.
template <class Draw>
Renderer::Stats Timed(Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  const int calls = draw();
  return {true, calls, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace

class Renderer::Backend {
 public:
  void Paint(Vec2 size) {
    atlas.Tidy();
    painted.Clear();
    painted.size = size;
    Painter painter(painted, atlas);
    PaintCanvases(painter);
  }

  std::optional<FrameHistory::Same> Follow(const DrawList& list) {
    // The history does not see this frame at all, so what it knows stays as it was.
    if (!keepUnchanged) return std::nullopt;
    return history.Follow(list);
  }

  /// Without a window, the first call makes a context that needs none.
  bool HasDevice() {
    // A failure is remembered, so that it is logged once and no new context is tried on each call.
    if (device || failed) return !failed;
    try {
      device = std::make_unique<GlDevice>(std::make_unique<GlContext>());
    } catch (const std::runtime_error& error) {
      logging::Error("Nothing can be drawn: {}", error.what());
      failed = true;
    }
    return !failed;
  }

  // Members are destroyed in reverse order, so the atlas and the lists let go of their pictures
  // while the device still exists.
  std::unique_ptr<GlDevice> device;
  bool failed = false;
  bool hasWindow = false;
  bool keepUnchanged = true;
  FrameHistory history;
  Atlas atlas;
  DrawList painted;
  DrawList onShow;
};

Renderer::Renderer() : backend(std::make_unique<Backend>()) {}

Renderer::~Renderer() = default;

SDL_Window* Renderer::OpenWindow(const std::string& title) {
  // Starts from nothing: an earlier device, atlas, history and lists are dropped. If the window
  // then fails to open, `hasWindow` stays false.
  backend = std::make_unique<Backend>();
  backend->device = std::make_unique<GlDevice>(std::make_unique<GlContext>(title));
  backend->hasWindow = true;
  return backend->device->Context().NativeWindow();
}

// No painted frame has an empty size, so the next comparison in `Present` finds a difference.
void Renderer::Invalidate() { backend->onShow.size = {}; }

void Renderer::KeepUnchangedPart(bool on) { backend->keepUnchanged = on; }

Renderer::Stats Renderer::Present() {
  if (!backend->hasWindow) return {};
  const Rect area = Letterbox(backend->device->Context().DrawableSize());
  backend->Paint(area.Size());
  if (backend->painted == backend->onShow) return {};
  // The new frame becomes the one to compare with, and the old one is emptied so as not to hold on
  // to its pictures.
  std::swap(backend->painted, backend->onShow);
  backend->painted.Clear();
  const auto same = backend->Follow(backend->onShow);
  return Timed([&] { return backend->device->DrawInWindow(backend->onShow, area.min, same); });
}

Renderer::Stats Renderer::DrawOffscreen(int width) {
  if (!backend->HasDevice()) return {};
  // The height follows from the screen's proportions. The clamp then keeps both sides between one
  // pixel and the longest a bitmap may have.
  const Vec2 size = glm::round(Screen::Size() * static_cast<float>(width) / Screen::Size().x);
  backend->Paint(glm::clamp(size, 1.0f, static_cast<float>(Bitmap::kLongestSide)));
  const auto same = backend->Follow(backend->painted);
  const Stats stats = Timed([&] { return backend->device->DrawOffscreen(backend->painted, same); });
  // The list must not keep pictures alive until the next one is painted, which may be never.
  backend->painted.Clear();
  return stats;
}

Bitmap Renderer::Snapshot(int width) {
  return DrawOffscreen(width).drawn ? backend->device->ReadOffscreen() : Bitmap();
}

}  // namespace devava
