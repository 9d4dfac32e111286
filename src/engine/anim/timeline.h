#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"

namespace devava::tween::detail {

/// The state behind a `Tween`: one animated value, or a sequence of other timelines.
class Timeline {
 public:
  using Writer = std::function<void(float)>;

  /// Makes one that plays from the tweens' next turn. Without `begin` it is a sequence.
  static Tween Play(Owner owner, float seconds, std::function<Writer()> begin);

  bool IsPlaying() const;
  /// From the beginning of its delay to the end of its last loop.
  double Span() const;
  /// Makes `step` a part of this sequence, beginning at that time.
  void Adopt(std::shared_ptr<Timeline> step, double at);
  /// Plays on to that time since the beginning of its delay.
  void Advance(double time);

  /// The first is the target, or the sequence's owner.
  std::vector<Owner> owners;
  double delay = 0;
  /// Of one loop.
  double duration = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  Action onUpdate;
  Action onComplete;

  /// Where the step appended last begins.
  double lastAppended = 0;
  double elapsed = 0;
  bool adopted = false;
  bool ended = false;

 private:
  struct Step {
    std::shared_ptr<Timeline> timeline;
    double at;
  };

  void ShowLoop(double time);
  void ShowBackwards(double time);
  void Rewind();

  std::function<Writer()> begin;
  Writer write;
  std::vector<Step> steps;
  long loopsDone = 0;
  /// Played to its end. Unlike `ended`, this is undone when a sequence around it loops.
  bool finished = false;
};

}  // namespace devava::tween::detail
