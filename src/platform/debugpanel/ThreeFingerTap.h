// The touch-screen gesture that opens and closes the debug panel: three fingers landing
// within MaxSpread seconds. Fed with every finger's landing and lift (any source, any clock in
// seconds); it fires once per gesture and again only after every finger has lifted, so
// holding three fingers down does not flicker the panel.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::debugpanel {

class ThreeFingerTap {
 public:
  static constexpr int Fingers = 3;
  static constexpr double MaxSpread = 0.35;

  // True when this landing completes the gesture.
  bool FingerDown(int64_t fingerId, double time);
  // A lift or a cancel.
  void FingerUp(int64_t fingerId);

 private:
  std::vector<int64_t> down;
  std::vector<double> landings;  // recent landing times, oldest first
  bool fired = false;
};

}  // namespace platform::debugpanel
