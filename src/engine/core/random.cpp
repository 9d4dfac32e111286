#include "engine/core/random.h"

#include <random>

namespace devava {

Random::Random() {
  std::random_device device;
  state = uint64_t{device()} << 32 | device();
}

void Random::Seed(uint64_t seed) { Instance().state = seed; }

int Random::Int(int min, int end) {
  if (end <= min) return min;
  return min + static_cast<int64_t>(Instance().Next() % (int64_t{end} - min));
}

float Random::Real(float min, float max) {
  const double share = (Instance().Next() >> 11) * 0x1p-53;
  return min + share * (double{max} - min);
}

// SplitMix64: unlike the standard distributions, it gives the same run from the same seed with every library.
uint64_t Random::Next() {
  uint64_t mixed = state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

}  // namespace devava
