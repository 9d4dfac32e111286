/*
 * Times the reading of a coin balance from many entries and the saving of one large game. The
 * fixture gives each run a new folder with the tables of the game cache, and afterwards drops the
 * singletons and the folder.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/storage/folders.h"
#include "store/devava_database.h"

namespace devava {
namespace {

/// An empty store in a folder of its own.
class Store : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    folder = std::filesystem::temp_directory_path() / "devava-bench-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place, so `folder` is the finished path from
    // here on.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    Folders::SetData(folder);
    DevavaDatabase::Instance().CreateTables(DatabaseFile::GameCache);
  }

  void TearDown(benchmark::State&) override {
    // The singletons go first, so that the store is closed before its files are deleted.
    DestroySingletons();
    std::filesystem::remove_all(folder);
  }

 private:
  std::string folder;
};

BENCHMARK_DEFINE_F(Store, CoinBalance)(benchmark::State& state) {
  DevavaDatabase& store = DevavaDatabase::Instance();
  store.InTransaction([&] {
    // Every pair of entries adds 21 and takes 20, which leaves 1: 100,000 entries make a balance
    // of 50,000, the half that the loop checks for. The number of entries must be even for this to
    // hold.
    for (int row = 0; row < state.range(0); ++row) store.CostCoin(row % 2 ? -20 : 21, "Win_NoAD", "0024");
  });
  for (auto _ : state) {
    if (store.GetCoinData() != state.range(0) / 2) return state.SkipWithError("wrong balance");
  }
}
BENCHMARK_REGISTER_F(Store, CoinBalance)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The board saves after every move. Most of the time is the disk's.
BENCHMARK_DEFINE_F(Store, SaveGame)(benchmark::State& state) {
  // The map text is filler of the given length, so the argument sets how much each save writes.
  BuildingPuzzleInfo game{.puzzleName = "0024", .mapInfo = std::string(state.range(0), 'x')};
  for (auto _ : state) {
    if (!DevavaDatabase::Instance().SetBuildingPuzzleInformation(game)) return state.SkipWithError("not saved");
  }
}
BENCHMARK_REGISTER_F(Store, SaveGame)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace devava
