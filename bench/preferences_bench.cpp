#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"

namespace devava {
namespace {

/// A data folder whose preferences hold that many keys, half numbers and half texts.
class ManyPreferences : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    folder = std::filesystem::temp_directory_path() / "devava-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    Folders::SetData(folder);
    std::string text = "{";
    for (int64_t key = 0; key < state.range(0); ++key) {
      text += fmt::format("{}\"KEY_{:08}\": {}", key == 0 ? "" : ",\n", key, key % 2 ? "\"text\"" : "12");
    }
    files::Write(Folders::Data() / "preferences.json", text + "}\n");
  }

  void TearDown(benchmark::State&) override {
    DestroySingletons();
    std::filesystem::remove_all(folder);
  }

 private:
  std::string folder;
};

// What the first start pays before its first frame.
BENCHMARK_DEFINE_F(ManyPreferences, Load)(benchmark::State& state) {
  for (auto _ : state) {
    const Preferences preferences;
    if (preferences.GetInt("KEY_00000000") != 12) return state.SkipWithError("not read");
  }
}
BENCHMARK_REGISTER_F(ManyPreferences, Load)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What the end of a frame pays after a change.
BENCHMARK_DEFINE_F(ManyPreferences, Flush)(benchmark::State& state) {
  Preferences& preferences = Preferences::Instance();
  for (auto _ : state) {
    preferences.SetInt("KEY_00000000", preferences.GetInt("KEY_00000000") + 1);
    preferences.Flush();
  }
}
BENCHMARK_REGISTER_F(ManyPreferences, Flush)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace devava
