#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/scene_utils.h"
#include "board/cutting/devava_puzzle_create.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/piece.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/layout.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/raw_image.h"
#include "tests/support/direct_start.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace devava {
namespace {

constexpr int kWidth = 540;

/// A game whose upper half is locked, and whose lower half is one group that lies a little off its place.
class HalfDoneGame {
 public:
  explicit HalfDoneGame(PiecesCount size) : side(PiecesCountExtension::GetSide(size)) {
    StepUntil([] { return Scenes::Instance().CurrentName() == SceneUtils::Home && !SceneUtils::AlreadyJump(); });
    StoreGame({size}, {Locked([this](BoardCell cell) { return cell.row < side / 2; }),
                       Grouped([this](BoardCell cell) { return cell.row >= side / 2; }, 1, {0, -480})});
    JumpToSavedGame();
    StepUntil([] { return Board() && Board()->HasPlayBegun(); });
    driver.Step(200);
  }

  static Handle<DevavaPuzzleController> Board() { return FindInScene<DevavaPuzzleController>("DevavaController"); }

  void Grab() {
    finger = Board()->GetPieces()[{side / 2, side / 2}]->object->Position();
    Input::Instance().FeedDown(0, finger);
    driver.Step(2);
  }
  /// To one side or the other; seen by the next frame.
  void Move() { Input::Instance().FeedMove(0, finger + Vec2((moves++ % 2 == 0) ? 40 : 0, 0)); }
  void Lift() { Input::Instance().FeedUp(0, finger); }

 private:
  static DriverOptions OptionsFor(const TempFolder& folder) {
    DriverOptions options;
    options.dataFolder = folder.Path();
    options.seed = 1;
    return options;
  }
  static void SkipFirstStart() {
    Preferences::Instance().SetInt("confirm_privacy", 1);
    Preferences::Instance().SetInt("KEY_ShowNewPlayer", 0);
  }
  void StepUntil(const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
      if (frames > 3000) throw std::runtime_error("the game does not get to the board");
      driver.Step();
    }
  }

  const logging::Redirect quiet{[](logging::Level, std::string_view) {}};
  const TempFolder data;
  const int side;
  Vec2 finger{0, 0};
  int moves = 0;

 public:
  Driver driver{OptionsFor(data), SkipFirstStart};
};

void MeasureFrames(benchmark::State& state, HalfDoneGame& game, bool moving) {
  double cpuMs = 0;
  for (auto _ : state) {
    if (moving) game.Move();
    const Driver::Measurement frame = game.driver.Measure(1, kWidth);
    cpuMs += frame.cpuMs;
    state.counters["draw_calls"] = frame.drawCalls;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

/// A whole frame of a 400-piece board while a group of 200 is dragged. The peak memory is the whole process's, so it
/// tells only when this runs alone.
void BoardDragFrame(benchmark::State& state) {
  HalfDoneGame game(PiecesCount::P_20X20);
  game.Grab();
  game.driver.Measure(3, kWidth);
  MeasureFrames(state, game, true);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_mb"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BoardDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

/// The same 400 masked quads with nothing else on the screen, to compare with. They are drawn whole each time: nothing
/// of them is kept from the frame before.
void BoardBareQuads(benchmark::State& state) {
  HalfDoneGame game(PiecesCount::P_20X20);
  Renderer::Instance().KeepUnchangedPart(false);
  const Handle<Object> canvas = InstantiateXml("<Object><Canvas/></Object>");
  for (const Handle<Piece>& piece : HalfDoneGame::Board()->GetPieces()) {
    const Handle<Object> quad = piece->object->Clone(canvas);
    quad->Get<Piece>()->DestroyComponentNow();
    quad->SetPlacement({.sizeDelta = piece->object->WorldBounds().Size()});
    quad->SetPosition(piece->object->Position());
    const Handle<ui::RawImage> image = quad->Get<ui::RawImage>();
    image->SetEnabled(true);
    image->texture = piece->GetPhoto()->texture;
    image->uv = piece->GetPhoto()->uv;
    image->material = piece->GetPhoto()->material;
  }
  InScene("Canvas")->SetActive(false);
  game.driver.Measure(3, kWidth);
  MeasureFrames(state, game, false);
}
BENCHMARK(BoardBareQuads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

/// The frame in which half of the board is dropped, with the save and without drawing.
void BoardDrop(benchmark::State& state, PiecesCount size) {
  HalfDoneGame game(size);
  for (auto _ : state) {
    state.PauseTiming();
    game.Grab();
    for (int move = 0; move < 2; ++move) {
      game.Move();
      game.driver.Step();
    }
    game.Lift();
    state.ResumeTiming();
    game.driver.Step();
    state.PauseTiming();
    game.driver.Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BoardDrop, 100, PiecesCount::P_10X10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);
BENCHMARK_CAPTURE(BoardDrop, 400, PiecesCount::P_20X20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

/// The masks of a board of that side, which are made as its scene loads.
void BoardMasks(benchmark::State& state) {
  const BoardGrid<Fragments> types = DevavaPuzzleCreate::GetInitPuzzle(state.range(0));
  for (auto _ : state) EdgeTextureData().Compose(types);
}
BENCHMARK(BoardMasks)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace devava
