// Per-frame durations of a run, for the summary line the game prints at the end
// (frameMsMedian, frameMsP99). The first samples are kept as they are, so a short run's figures
// are exact; past that the samples go into a fixed histogram of buckets half a percent wide,
// so that a run of any length keeps the same few kilobytes and its figures stay within 0.5%.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

class FrameStats {
 public:
  // Samples kept exactly before the histogram takes over.
  static constexpr size_t ExactSamples = 4096;

  void Record(double milliseconds);
  void Clear();
  size_t Count() const { return count; }

  // 0 when nothing was recorded.
  double Median() const;
  // Nearest-rank percentile, p in [0, 100]: the smallest sample not exceeded by p% of them.
  double Percentile(double p) const;
  double P99() const { return Percentile(99.0); }

 private:
  static size_t Bucket(double milliseconds);
  // The value a bucket stands for (its middle), kept within what was seen.
  double BucketValue(size_t bucket) const;
  // The sample of the given 0-based rank in sorted order, read from the histogram.
  double HistogramRank(size_t rank) const;
  void MoveToHistogram();

  size_t count = 0;
  std::vector<double> samples;   // while count <= ExactSamples
  std::vector<uint32_t> counts;  // afterwards: one count per bucket
  double lowest = 0, highest = 0;
};

}  // namespace platform::render
