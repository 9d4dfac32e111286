/*
 * Times a start from nothing in two parts, the building of the driver and its first drawn frame,
 * and reports the median of each. Every iteration has its own folder and driver. Their removal
 * falls inside the loop, so it counts in the benchmark's own time but not in the two counters.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace devava {
namespace {

/// From nothing to the first drawn frame, in an empty data folder, with a new graphics context.
void FirstFrame(benchmark::State& state) {
  const logging::Redirect quiet([](logging::Level, std::string_view) {});
  using Timer = std::chrono::steady_clock;
  std::vector<double> startMs, drawMs;
  for (auto _ : state) {
    // Declared before the driver and so destroyed after it: the folder is still there while the
    // driver shuts down.
    const TempFolder data;
    DriverOptions options;
    options.dataFolder = data.Path();
    const auto begin = Timer::now();
    Driver driver(options);
    const auto started = Timer::now();
    driver.Measure(1, 540);
    const auto drawn = Timer::now();
    startMs.push_back(std::chrono::duration<double, std::milli>(started - begin).count());
    drawMs.push_back(std::chrono::duration<double, std::milli>(drawn - started).count());
  }
  std::ranges::sort(startMs);
  std::ranges::sort(drawMs);
  state.counters["start_ms"] = startMs[startMs.size() / 2];
  state.counters["draw_ms"] = drawMs[drawMs.size() / 2];
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace devava
