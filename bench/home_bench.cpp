/*
 * Measures the home screen in two states: flung through a feed of 5,000 pictures, and left alone
 * in an offscreen window. Both begin with a driver that has stepped the game for 600 frames and
 * had its popups removed. The fling test then swaps the feed in the game's model and times each
 * frame itself, while the resting test adds up processor time over the frames that draw nothing.
 * The results go out as counters beside the benchmark's own time.
 */
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "home/feed/gallery_panel.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "screen_kit/picture_cell.h"
#include "store/devava_database.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace devava {
namespace {

/// The home screen with its first pictures loaded, and no popup over it.
class HomeScreen {
  // This and the data folder stand before `driver`, because members are built in order: the log
  // must be quiet and the folder must exist when the driver starts. They are also destroyed after
  // it.
  const logging::Redirect quiet{[](logging::Level, std::string_view) {}};
  const TempFolder data;

 public:
  // `prepare` runs within the driver's set-up, after the two preferences are written, for work
  // that must come before the first step.
  explicit HomeScreen(const std::function<void()>& prepare = [] {})
      : driver(Options(), [&] {
          Preferences::Instance().SetInt("confirm_privacy", 1);
          Preferences::Instance().SetInt("KEY_ShowNewPlayer", 0);
          prepare();
        }) {
    driver.Step(600);
    for (const Handle<Object>& popup : InScene<HomePanelControler>("Panel")->object->Children()) popup->DestroyNow();
  }

  Driver driver;

 private:
  DriverOptions Options() const {
    DriverOptions options;
    options.dataFolder = data.Path();
    // A fixed date and seed, so that figures from different runs can be compared.
    options.now = DateTime(2022, 6, 15, 10, 0, 0);
    options.seed = 1;
    return options;
  }
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes, so 204,800 becomes 200 MB. It is a high-water mark that
  // does not fall when memory is freed.
  return usage.ru_maxrss / 1024.0;
}

/// Replaces the feed with that many pictures, of which the first `cached` have a thumbnail in the picture cache.
void FillFeed(int count, int cached) {
  GameConfiguration& model = GameConfiguration::Instance();
  // Borrowed from the first picture of the present feed, so this must be read before the feed is
  // replaced, and the home screen must have loaded already.
  const Texture sample = model.GetOnePuzzleInfo(model.showHomePuzzleInfos[0]->puzzleName)->thumbnail;
  const std::string jpeg = EncodeJpeg(sample.Pixels(), 85);
  PuzzleInfoList pictures;
  HomePuzzleInfoList feed;
  for (int i = 0; i < count; ++i) {
    const auto picture = pictures.emplace_back(std::make_shared<PuzzleInfo>());
    picture->PuzzleSid = fmt::format("p{}", i);
    // Pictures 0, 5, 10 and so on get a price, so one in five cells is a paid one.
    picture->BasePrice = i % 5 == 0 ? 100 : 0;
    feed.push_back(std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{picture->PuzzleSid}));
    if (i < cached) DevavaDatabase::Instance().SaveImageToCache(picture->PuzzleSid, PuzzleImageType::Thumbnail, jpeg);
  }
  // Turned off before the new feed is shown, so that the pictures without a cached thumbnail start
  // no downloads during the measurement.
  Http::Instance().SetNetworkOn(false);
  PlayerConfiguration::Instance().GetRefreshHomeData_1_2_7.Set("NoGroup");
  // The picture records go in before the feed, whose entries name them only by identifier. The
  // panel is shown last, when the model is complete.
  model.AddEveryPuzzleInfos(pictures, true);
  model.GetEveryPuzzleInfo();
  model.ReplaceHomePuzzleInfos({{httpdata::Instance().HomeMain_Tagid, feed}});
  model.ReSortHomePuzzleInfo();
  InScene<GalleryPanel>("GalleryPanel")->ShowThisPanel(true);
}

/// A feed of 5,000 pictures, flung anew every half second and drawn at 540x960. One iteration is one frame.
void FlingLongFeed(benchmark::State& state) {
  constexpr float kFlingSpeed = 8000;
  constexpr int kFramesPerFling = 30;
  HomeScreen home;
  FillFeed(5000, 1000);
  const auto list = InScene<UICircularScrollView>("GalleryScrollView");
  std::vector<double> frameMs;
  const auto frame = [&] {
    // The number of recorded frames serves as the clock: frames 0, 30, 60 and so on set the speed
    // again, before the list can come to rest.
    if (frameMs.size() % kFramesPerFling == 0) list->ScrollRect()->velocity = {0, kFlingSpeed};
    frameMs.push_back(home.driver.Measure(1, 540).frameMs);
  };
  // Four flings, 120 frames, pass unrecorded. The memory mark is read after them, so `grown_mb`
  // holds only what the measured frames add to the peak.
  for (int i = 0; i < 4 * kFramesPerFling; ++i) frame();
  frameMs.clear();
  const double warmMegabytes = PeakMegabytes();

  for (auto _ : state) frame();

  std::ranges::sort(frameMs);
  // With 2,000 frames the median is entry 1,000 and the 99th percentile entry 1,980, which leaves
  // 19 slower frames above it.
  state.counters["median_ms"] = frameMs[frameMs.size() / 2];
  state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
  // Inactive cells are counted too, so cells that the list holds but does not show are part of the
  // figure.
  state.counters["cells"] = list->Content()->GetAllInDescendants<PictureCell>(Inactive::Include).size() - 1;
  state.counters["grown_mb"] = PeakMegabytes() - warmMegabytes;
}
BENCHMARK(FlingLongFeed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);

/// The home screen left alone in a window. Frames that draw, which are the banner's slides, are counted apart.
void RestingHomeScreen(benchmark::State& state) {
  // Must be set before the window opens, since SDL reads it when its video part starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  HomeScreen home([] { Renderer::Instance().OpenWindow("Home"); });
  // `std::clock` counts the processor time of the process and not the time that passes, so waiting
  // costs nothing here.
  std::clock_t restingTicks = 0;
  int restingFrames = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    home.driver.Step();
    // A frame that draws adds neither ticks nor a frame, so the share below is that of resting
    // frames alone.
    if (Renderer::Instance().Present().drawn) continue;
    restingTicks += std::clock() - start;
    ++restingFrames;
  }
  // The time these frames stand for at the game's frame rate, not the time the loop took. With 30
  // ms of processor time in one such second, `core_percent` is 3.
  const double restingSeconds = static_cast<double>(restingFrames) / Time::kFramesPerSecond;
  state.counters["core_percent"] = 100.0 * restingTicks / CLOCKS_PER_SEC / restingSeconds;
  state.counters["drawn_frames"] = state.iterations() - restingFrames;
}
BENCHMARK(RestingHomeScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1200);

}  // namespace
}  // namespace devava
