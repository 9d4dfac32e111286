/*
 * Runs the game one fixed time step after another, however long a frame really takes. The
 * constructor puts clock, seed, screen, network and locale in place before the game starts. Step
 * and Measure both wait for network exchanges ahead of each frame, and Tap is built on Step.
 */
#include "tools/drive/driver.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"

namespace devava {
namespace {

constexpr double kFrameSeconds = 1.0 / Time::kFramesPerSecond;

// Takes a copy because it sorts, and needs at least one value. An even count gives the upper of
// the middle two: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

Driver::Driver(const DriverOptions& options, const std::function<void()>& prepare) : game(options) {
  Clock::Set(options.now.value_or(Clock::Now()));
  if (options.seed) Random::Seed(*options.seed);
  Screen::SetSize(options.screen.x, options.screen.y);
  Http::Instance().SetNetworkOn(!options.offline);
  if (!options.locale.empty()) Device::Instance().SetLocale(options.locale);
  if (prepare) prepare();
  game.Start();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !Application::IsQuitting(); ++i) {
    Http::Instance().WaitForExchanges();
    game.RunFrame(kFrameSeconds);
  }
}

void Driver::Tap(Vec2 position) {
  Input::Instance().FeedDown(0, position);
  // This frame lets the game run with the finger down before the release is fed.
  Step();
  Input::Instance().FeedUp(0, position);
  Step(2);
}

void Driver::SetFocus(bool on) {
  if (!on) Input::Instance().EndAllTouches();
  Device::Instance().SetFocus(on);
}

void Driver::Shot(const std::filesystem::path& file) {
  const Bitmap screen = Screen::Capture();
  if (screen.IsEmpty()) throw std::runtime_error("there is no graphics context to draw with");
  if (!files::Write(file, EncodePng(screen))) throw std::runtime_error("cannot write " + file.string());
}

Driver::Measurement Driver::Measure(int frames, int width) {
  std::vector<double> frameMs, cpuMs, drawCalls;
  // The body runs before the count is tested, so even 0 frames leaves one sample for Median.
  do {
    Http::Instance().WaitForExchanges();
    Renderer::Stats stats;
    // The clock starts after the network wait, which therefore never counts towards a frame. The
    // drawing runs inside RunFrame and does count.
    const auto start = std::chrono::steady_clock::now();
    game.RunFrame(kFrameSeconds, [&] { stats = Renderer::Instance().DrawOffscreen(width); });
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (!stats.drawn) throw std::runtime_error("there is no graphics context to draw with");
    frameMs.push_back(taken.count());
    // A frame of 5 ms with 0.002 s of graphics calls leaves 3 ms.
    cpuMs.push_back(taken.count() - stats.graphicsSeconds * 1000);
    drawCalls.push_back(stats.drawCalls);
  } while (--frames > 0);
  return {Median(frameMs), Median(cpuMs), static_cast<int>(Median(drawCalls))};
}

}  // namespace devava
