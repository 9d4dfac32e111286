/*
 * Runs the engine frame by frame without a window or sound, from a fixed time, seed and locale,
 * and turns counted faults into test failures. The constructor picks the SDL drivers before
 * Restart builds the application; the Step methods then drive it.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/storage/folders.h"

namespace devava {

EngineTest::EngineTest() : redirect([this](logging::Level, std::string_view line) { logLines.emplace_back(line); }) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  Restart();
}

EngineTest::~EngineTest() {
  // Ended before the count is read, so that faults during shutdown fail the test too.
  application.reset();
  EXPECT_EQ(TakeFaults(), 0) << "an exception escaped, or a resource is missing";
  if (!HasFailure()) return;
  for (const std::string& line : logLines) fmt::print("log: {}\n", line);
}

void EngineTest::Restart() {
  if (application) {
    // Ended explicitly, because a plain assignment would build the new application while the old
    // one still lived.
    application.reset();
    EXPECT_EQ(TakeFaults(), 0) << "an exception escaped, or a resource is missing";
  }
  application = std::make_unique<Application>();
  Folders::SetData(data.Path());
  Clock::Set(kStart);
  Random::Seed(1);
  Device::Instance().SetLocale("en_US");
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Exchanges finish before the frame runs, so results do not depend on real network timing.
    if (Http* http = Http::Existing()) http->WaitForExchanges();
    application->RunFrame(1.0 / Time::kFramesPerSecond);
  }
}

void EngineTest::StepSeconds(double seconds) { Step(std::lround(seconds * Time::kFramesPerSecond)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the frame budget, so it gets a last check after the final frame.
  for (long frames = std::lround(seconds * Time::kFramesPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

int EngineTest::TakeFaults() {
  const int faults = logging::FaultCount();
  logging::ResetFaultCount();
  return faults;
}

}  // namespace devava
