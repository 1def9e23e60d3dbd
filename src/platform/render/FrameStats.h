// Per-frame durations of a run, for the summary line the game prints at the end
// (frameMsMedian, frameMsP99). Keeps every sample; a run of an hour at 60 fps is ~1 MB.
#pragma once

#include <cstddef>
#include <vector>

namespace platform::render {

class FrameStats {
 public:
  void Record(double milliseconds) { samples.push_back(milliseconds); }
  void Clear() { samples.clear(); }
  size_t Count() const { return samples.size(); }

  // 0 when nothing was recorded.
  double Median() const;
  // Nearest-rank percentile, p in [0, 100]: the smallest sample not exceeded by p% of them.
  double Percentile(double p) const;
  double P99() const { return Percentile(99.0); }

 private:
  std::vector<double> samples;
};

}  // namespace platform::render
