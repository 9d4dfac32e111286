#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace devava {
namespace {

/// From nothing to the first drawn frame, in an empty data folder, with a new graphics context.
void FirstFrame(benchmark::State& state) {
  const logging::Redirect quiet([](logging::Level, std::string_view) {});
  for (auto _ : state) {
    const TempFolder data;
    DriverOptions options;
    options.dataFolder = data.Path();
    Driver(options).Measure(1, 540);
  }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace devava
