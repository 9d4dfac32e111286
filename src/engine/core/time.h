#pragma once

#include <cstdint>

#include "engine/core/singleton.h"

namespace devava {

/// The time of the frame loop, in seconds. It stands still during a frame. Calendar time is `Clock`'s.
class Time : public Singleton<Time> {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kLongestFrame = 1.0 / 3;
  /// Sums of frame lengths are compared with this much slack, so that 0.2 s is 12 frames and not 13.
  static constexpr double kSlack = 1e-5;

  static int64_t Frame() { return Instance().frame; }
  /// Scaled time since the start, and the scaled length of this frame.
  static double Now() { return Instance().now; }
  static float Delta() { return Instance().delta; }
  /// The same, whatever the scale.
  static double UnscaledNow() { return Instance().unscaledNow; }
  static float UnscaledDelta() { return Instance().unscaledDelta; }

  static float Scale() { return Instance().scale; }
  static void SetScale(float scale) { Instance().scale = scale; }

  /// Begins the next frame, `seconds` after the last one began.
  void Advance(double seconds) {
    ++frame;
    unscaledNow += seconds;
    unscaledDelta = seconds < kLongestFrame ? seconds : kLongestFrame;
    delta = unscaledDelta * scale;
    now += delta;
  }

 private:
  int64_t frame = 0;
  double now = 0;
  double delta = 0;
  double unscaledNow = 0;
  double unscaledDelta = 0;
  float scale = 1;
};

}  // namespace devava
