#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/singleton.h"

namespace devava {

/// The one source of chance. It seeds itself unless it is given a seed.
class Random : public Singleton<Random> {
 public:
  Random();

  static void Seed(uint64_t seed);
  /// From `min` up to but not including `end`; `min` when that range is empty.
  static int Int(int min, int end);
  /// From `min` to `max`.
  static float Real(float min = 0, float max = 1);

  template <class List>
  static void Shuffle(List& list) {
    for (int i = std::ssize(list); i > 1; --i) std::swap(list[i - 1], list[Int(0, i)]);
  }

 private:
  uint64_t Next();

  uint64_t state;
};

}  // namespace devava
