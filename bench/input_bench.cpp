/*
 * Times point queries, interface hit tests and trigger updates against the same crowd of 2,500
 * boxes. Each benchmark builds its own crowd before the timed loop, so the figures hold the
 * queries and not the set-up.
 */
#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/input/box_collider.h"
#include "engine/input/hit_test.h"
#include "engine/scene/layout.h"
#include "engine/ui/image.h"

namespace devava {
namespace {

constexpr int kSide = 50;
constexpr float kPitch = 20;
const Vec2 kPoint{545, 965};

/// 2,500 images with trigger boxes, each overlapping its neighbours.
struct Crowd {
  Crowd() {
    const Handle<Object> canvas = InstantiateXml("<Object><Canvas/></Object>");
    for (int i = 0; i < kSide * kSide; ++i) {
      const Handle<Object> object = Object::Create("Box", canvas);
      // Boxes of 24 units stand 20 apart, so direct neighbours overlap by 4.
      object->SetSize(Vec2(kPitch * 1.2f));
      // The remainder is the column and the quotient the row: box 0 lands at (-500, -500) and box
      // 2,499 at (480, 480).
      object->SetAnchoredPosition((Vec2(i % kSide, i / kSide) - kSide * 0.5f) * kPitch);
      object->Add<ui::Image>();
      boxes.emplace_back(object->Add<BoxCollider>())->isTrigger = true;
    }
  }

  // Members are built before the constructor's body runs, so the engine is there when the canvas
  // is made.
  Application application;
  std::vector<Handle<BoxCollider>> boxes;
};

void PointQuery(benchmark::State& state) {
  const Crowd crowd;
  for (auto _ : state) benchmark::DoNotOptimize(CollidersAt(kPoint));
}
BENCHMARK(PointQuery)->Unit(benchmark::kMicrosecond);

void UiHitTest(benchmark::State& state) {
  const Crowd crowd;
  for (auto _ : state) benchmark::DoNotOptimize(HitTest(kPoint));
}
BENCHMARK(UiHitTest)->Unit(benchmark::kMicrosecond);

/// One box moves in every frame; the argument is how many listen.
void Triggers(benchmark::State& state) {
  const Crowd crowd;
  // The first boxes listen, so with an argument of 1 the only listener is the box that moves. The
  // argument must not exceed the 2,500 boxes.
  for (int i = 0; i < state.range(0); ++i) crowd.boxes[i]->onTriggerEnter.Add(Owner::Forever(), [](auto) {});
  const Handle<Object> mover = crowd.boxes.front()->object;
  for (auto _ : state) {
    // Box 0 jumps between (-500, -500) and (500, 500), where it overlaps the last box, so its set
    // of contacts changes on every pass.
    mover->SetAnchoredPosition(-mover->AnchoredPosition());
    UpdateTriggers();
  }
}
BENCHMARK(Triggers)->Arg(0)->Arg(1)->Arg(kSide* kSide)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace devava
