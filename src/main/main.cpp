#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "main/game.h"
#include "platform/url_opener.h"

namespace devava {
namespace {

constexpr char kProgram[] = "devava-puzzle";

using Timer = std::chrono::steady_clock;

/// Some animations count frames, so the rate is kept by the timer, whatever the display's and whether or not a frame
/// is drawn. Time lost to a long frame is not made up for.
void RunFrames(Game& game, Window& window) {
  constexpr auto kFrame = Timer::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  auto due = Timer::now();
  auto last = due - kFrame;
  while (window.PumpEvents() && !Application::IsQuitting()) {
    const auto now = Timer::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
    game.RunFrame(elapsed.count(), [] { Renderer::Instance().Present(); });
    due = std::max(due + kFrame, Timer::now());
    std::this_thread::sleep_until(due);
  }
}

void Play(const Options& options) {
  Game game(options);
  Window window("Devava Puzzle");
  // Only a game in a window reaches out to the desktop.
  Mixer::Instance().AllowDevice();
  platform::UrlOpener::UseDesktop(true);
  game.Start();
  RunFrames(game, window);
  game.Close();
}

}  // namespace
}  // namespace devava

int main(int argc, char** argv) {
  using namespace devava;
  Options options;
  if (const auto status = ReadCommandLine(kProgram, argc, argv, options)) return *status;
  try {
    Play(options);
  } catch (const std::exception& error) {
    return Complain(kProgram, error.what());
  }
}
