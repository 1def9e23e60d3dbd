// The world's random numbers; every random choice of a run comes from here, so --seed
// repeats a run exactly. Float ranges include both ends, integer ranges exclude the upper end.
#pragma once

#include <cstdint>
#include <random>

namespace platform::core {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine(seed) {}
  void Seed(uint32_t seed) { engine.seed(seed); }

  float Range(float min, float max) {
    if (max < min) std::swap(min, max);
    return std::uniform_real_distribution<float>(0.f, 1.f)(engine) * (max - min) + min;
  }
  // [min, max): returns min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
  }
  float Value() { return Range(0.f, 1.f); }
  std::mt19937& Engine() { return engine; }

 private:
  std::mt19937 engine;
};

}  // namespace platform::core
