/*
 * Measures the renderer and the JPEG codec: a board of masked pieces, a long scrolling list, a
 * frame in which nothing changes, and a large photo encoded and decoded. `Stage` owns the engine
 * and one canvas, fills it, and returns the cost of each frame that it runs. The frame benchmarks
 * gather those costs and pass them to `Report`, which turns them into medians. Content is built
 * before the timed loops.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"

namespace devava {
namespace {

using Timer = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kBoardSide = 20;

Bitmap Photo() {
  Bitmap photo(2048, 2048);
  for (int y = 0; y < photo.Height(); ++y) {
    // Red and green climb once across the picture, since 2047 / 8 is 255, the most a byte holds.
    // Blue wraps around every 256 pixels.
    for (int x = 0; x < photo.Width(); ++x) photo.Row(y)[x] = {uint8_t(x / 8), uint8_t(y / 8), uint8_t(x + y), 255};
  }
  return photo;
}

/// Eight by eight discs.
Bitmap Masks() {
  constexpr int kCell = 256;
  Bitmap masks(8 * kCell, 8 * kCell);
  for (int y = 0; y < masks.Height(); ++y) {
    for (int x = 0; x < masks.Width(); ++x) {
      // The distance in pixels to the disc's rim, positive inside: 102.4 at the centre of a cell,
      // 0 on the rim and negative in the corners.
      const float inside = 0.4f * kCell - glm::length(Vec2(x % kCell, y % kCell) - 0.5f * kCell);
      masks.Row(y)[x] = Pixel::From({0.5f, 0, 0, inside});
    }
  }
  return masks;
}

/// An engine with one canvas, and what its frames have cost.
class Stage {
 public:
  struct Cost {
    double frameMs = 0;
    /// All but the graphics calls.
    double cpuMs = 0;
    int drawCalls = 0;
  };

  // `draw` gets the renderer and must return its `Renderer::Stats`, so drawing offscreen and
  // presenting to a window share one way of timing.
  template <class Draw>
  Cost RunFrame(Draw draw) {
    Renderer::Stats stats;
    const auto start = Timer::now();
    // The callback runs inside `RunFrame`, so the time covers the engine's own work on the frame
    // as well as the drawing.
    application.RunFrame(1.0 / 60, [&] { stats = draw(Renderer::Instance()); });
    const double ms = std::chrono::duration<double, std::milli>(Timer::now() - start).count();
    // The graphics time comes in seconds: a frame of 5 ms with 0.002 s of graphics calls leaves 3
    // ms for the rest.
    return {ms, ms - 1000 * stats.graphicsSeconds, stats.drawCalls};
  }
  Cost DrawFrame() {
    return RunFrame([](Renderer& renderer) { return renderer.DrawOffscreen(kWidth); });
  }

  /// A full board of pieces, each with its own part of the picture, mask, tint and angle.
  std::vector<Handle<ui::RawImage>> AddBoard() {
    constexpr float kCell = 1080.0f / kBoardSide;
    // Both textures are made once and shared by all pieces, which differ only in the part they
    // show.
    const Texture photo(Photo());
    const Texture masks(Masks());
    std::vector<Handle<ui::RawImage>> pieces;
    for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
      const Vec2 cell(i % kBoardSide, i / kBoardSide);
      // Walks through the 64 masks row by row and starts again after the last: piece 70 uses
      // column 6 of row 0.
      const Vec2 shape(i % 8, i / 8 % 8);
      const auto piece = Object::Create("Piece", canvas)->Add<ui::RawImage>();
      // A cell is 54 units wide, so the centres run from -513 to 513. The quads are 1.6 cells wide
      // and overlap their neighbours.
      piece->object->SetPlacement(
          {.anchoredPosition = (cell + 0.5f) * kCell - 540.0f, .sizeDelta = Vec2(1.6f * kCell), .angle = i * 7.0f});
      piece->texture = photo;
      // From 0.3 of a cell before to 1.3 after makes 1.6 cells, the same as the quad, so the photo
      // keeps its scale. Pieces on the rim reach a little outside the 0 to 1 range.
      piece->uv = {(cell - 0.3f) / float{kBoardSide}, (cell + 1.3f) / float{kBoardSide}};
      // Assigning the material replaces all of it, so mask and tint have to be set afterwards.
      piece->material = resources::LoadMaterial("OnePuzzleMat");
      piece->material.mask = {masks, {shape / 8.0f, (shape + 1.0f) / 8.0f}};
      piece->material.color = {i % 7 * 0.04f, i % 5 * 0.04f, i % 3 * 0.04f, 1};
      pieces.push_back(piece);
    }
    return pieces;
  }

  /// A board under a long list of cards: 3,000 objects in all. Gives the list's content.
  Handle<Object> AddCrowd() {
    AddBoard();
    const auto content =
        InstantiateXml(R"(<Object stretch="0"><RectClip/><Object name="Content"/></Object>)", canvas)->Child("Content");
    // One card is parsed and then cloned, which spares parsing the layout 650 times. With its
    // three children it makes four objects, so the clones give 2,600 and the board 400 more.
    const auto card = InstantiateXml(R"(
        <Object size="468"><Image radius="36" shadow="0 -8 20 #0B1B33 0.2"/>
          <Object anchor="top" size="400 80"><Text text="Daily puzzle" color="#333333"/></Object>
          <Object size="96"><Image sprite="Icons/puzzle" color="#0075FF"/></Object>
          <Object anchor="bottom" size="200 80"><Image radius="40" color="#22B573"/><Text text="42%"/></Object>
        </Object>)");
    // Two columns at x = -252 and 252. The first row is at y = 1008 and each following pair lies
    // 504 lower.
    for (int i = 0; i < 650; ++i) card->Clone(content)->SetAnchoredPosition(Vec2(i % 2 - 0.5f, 2 - i / 2) * 504.0f);
    card->DestroyNow();
    return content;
  }

 private:
  // Must stay before `canvas`, whose initialiser already needs a running engine.
  Application application;
  Handle<Object> canvas = InstantiateXml("<Object><Canvas/></Object>");
};

// Takes the costs by value, because it sorts them and the caller still needs their order. The list
// must not be empty; of an even count it gives the upper middle, entry 150 of 300.
double Median(std::vector<Stage::Cost> costs, double Stage::Cost::*figure) {
  std::ranges::sort(costs, {}, figure);
  return costs[costs.size() / 2].*figure;
}

void Report(benchmark::State& state, const std::vector<Stage::Cost>& costs) {
  state.counters["frame_ms"] = Median(costs, &Stage::Cost::frameMs);
  state.counters["cpu_ms"] = Median(costs, &Stage::Cost::cpuMs);
  // From the last frame only, so it must be read as a sample where frames differ.
  state.counters["draw_calls"] = costs.back().drawCalls;
}

/// A whole frame of 400 pieces, against the graphics calls alone for the same quads with nothing but their picture.
/// The two take turns, so that a busy machine slows both alike.
void MaskedPieces(benchmark::State& state) {
  Stage stage;
  const auto pieces = stage.AddBoard();
  const auto drawWith = [&](const Shader* shader) {
    for (ui::RawImage* piece : pieces) piece->material.shader = shader;
    return stage.DrawFrame();
  };
  // Read before the first swap, since the loop overwrites it on the pieces and has to put it back
  // each round.
  const Shader* pieceShader = pieces[0]->material.shader;
  const Shader bareShader{"Bare", "vec4 Shade() { return texture(picture, uv); }"};
  std::vector<Stage::Cost> masked;
  std::vector<Stage::Cost> bare;
  for (auto _ : state) {
    masked.push_back(drawWith(pieceShader));
    const Stage::Cost cost = drawWith(&bareShader);
    // What remains after the processor part is the graphics time. It is stored as `frameMs`, so
    // that `Median` can pick it like any other figure.
    bare.push_back({cost.frameMs - cost.cpuMs});
  }
  Report(state, masked);
  state.counters["bare_ms"] = Median(bare, &Stage::Cost::frameMs);
  // Reads back the counters set just above, so it must come after them. A masked frame of 6 ms
  // against 2 ms of bare graphics calls gives 3.
  state.counters["times_bare"] = state.counters["frame_ms"] / state.counters["bare_ms"];
}
BENCHMARK(MaskedPieces)->Iterations(300)->Unit(benchmark::kMillisecond);

void ThreeThousandObjectsScrolling(benchmark::State& state) {
  Stage stage;
  const Handle<Object> content = stage.AddCrowd();
  std::vector<Stage::Cost> costs;
  for (auto _ : state) {
    // The list moves in every frame, so no frame is the same as the one before; 300 frames shift
    // it by 3,900 units.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, 13));
    costs.push_back(stage.DrawFrame());
  }
  Report(state, costs);
}
BENCHMARK(ThreeThousandObjectsScrolling)->Iterations(300)->Unit(benchmark::kMillisecond);

void UnchangedFrame(benchmark::State& state) {
  // Has to be set before `OpenWindow`, so that SDL opens the window without a display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Stage stage;
  Renderer::Instance().OpenWindow("");
  stage.AddCrowd();
  std::vector<Stage::Cost> costs;
  // Nothing is touched between the frames, so this shows what `Present` costs when the scene
  // stands still.
  for (auto _ : state) costs.push_back(stage.RunFrame([](Renderer& renderer) { return renderer.Present(); }));
  Report(state, costs);
}
BENCHMARK(UnchangedFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void DecodePhoto(benchmark::State& state) {
  // The photo is encoded once outside the loop; an iteration covers the decoding and the making of
  // a texture from the result.
  const std::string file = EncodeJpeg(Photo());
  for (auto _ : state) benchmark::DoNotOptimize(Texture(DecodeImage(file)));
}
BENCHMARK(DecodePhoto)->Unit(benchmark::kMillisecond);

void EncodePhoto(benchmark::State& state) {
  const Bitmap photo = Photo();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(photo));
}
BENCHMARK(EncodePhoto)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace devava
