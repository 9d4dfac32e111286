#include "engine/render/gl_context.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/screen.h"

namespace devava {
namespace {

/// The share of the desktop that a new window may take; the rest is left for its frame.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestSide = 160;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Video and the graphics driver stay loaded until the process ends: loading is slow, and unloading leaks.
void StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  AskForGles3();
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL ES");
}

/// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseDesktopDriver() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw std::runtime_error("cannot open a window: there is no display");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland", SDL_HINT_OVERRIDE);
}

}  // namespace

GlContext::GlContext() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events without a window, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
  }
  Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title) {
  ChooseDesktopDriver();
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  StartVideo();
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) Fail("cannot measure the desktop");
  const Vec2 room = glm::min(Vec2(desktop.w, desktop.h) * kDesktopShare, Screen::Size());
  Open(title, Letterbox(room).Size(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(1);
}

void GlContext::Open(const std::string& title, Vec2 size, unsigned flags) {
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                            static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (context) return;
  const std::string reason = SDL_GetError();
  SDL_DestroyWindow(window);
  throw std::runtime_error("OpenGL ES 3 is not available: " + reason);
}

GlContext::~GlContext() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
}

Vec2 GlContext::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return Vec2(width, height);
}

void GlContext::Swap() { SDL_GL_SwapWindow(window); }

Rect Letterbox(Vec2 windowSize) {
  const Vec2 fits = windowSize / Screen::Size();
  Vec2 size = glm::max(glm::round(Screen::Size() * std::min(fits.x, fits.y)), 1.0f);
  // A window of nearly the right shape gets no bar of a single pixel.
  if (glm::distance(size, windowSize) <= 1) size = glm::max(glm::floor(windowSize), 1.0f);
  const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
  return {corner, corner + size};
}

}  // namespace devava
