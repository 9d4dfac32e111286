#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/render/renderer.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Fifty games of nine pieces in a row, each solved by drags, its win claimed and left for the home scene, past any
/// interstitial. Each
/// board and each return home is drawn, so that the pictures go to the graphics card as they do on a screen. The
/// resident memory after games 1, 10, 25 and 50 tells whether anything gathers from one game to the next.
void FiftyGames(benchmark::State& state) {
  constexpr int kWidth = 540;
  for (auto _ : state) {
    try {
      TestGame game;
      BootToHome(game);
      for (int played = 1; played <= 50; ++played) {
        StartPuzzle(game);
        Renderer::Instance().DrawOffscreen(kWidth);
        SolvePuzzle(game);
        ClaimWin(game);
        game.Tap("TopBottomGroup/CloseButton");
        // An interstitial may come first.
        game.WaitUntil([&] {
          if (game.CanTap("AdCard/Close")) game.Tap("AdCard/Close");
          return game.Scene() == "Home";
        });
        WaitForHome(game);
        Renderer::Instance().DrawOffscreen(kWidth);
        // What the harness keeps of the log is not the game's.
        game.logLines.clear();
        game.logLines.shrink_to_fit();
        if (played == 1 || played == 10 || played == 25 || played == 50) {
          state.counters[fmt::format("rss_mb_after_{}", played)] = ResidentMb();
        }
      }
    } catch (const testing::AssertionException& failure) {
      state.SkipWithError(failure.what());
    }
  }
}
BENCHMARK(FiftyGames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace devava
