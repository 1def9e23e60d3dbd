/*
 * Computes the median and nearest-rank percentiles on a copy of the samples, so the recorded order
 * survives and every call pays for its own partial or full sort.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

double FrameStats::Median() const {
  if (samples.empty()) return 0;
  std::vector<double> s = samples;
  const size_t mid = s.size() / 2;
  std::nth_element(s.begin(), s.begin() + static_cast<long>(mid), s.end());
  if (s.size() % 2 == 1) return s[mid];
  const double upper = s[mid];
  // nth_element leaves nothing larger than s[mid] before it, so the lower middle value is the
  // maximum of that half: 4, 1, 3, 2 gives 2 and 3, median 2.5.
  const double lower = *std::max_element(s.begin(), s.begin() + static_cast<long>(mid));
  return (lower + upper) / 2;
}

double FrameStats::Percentile(double p) const {
  if (samples.empty()) return 0;
  std::vector<double> s = samples;
  std::sort(s.begin(), s.end());
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(s.size()));
  // Ranks count from 1: 150 samples at p = 99 give 148.5, rounded up to 149, index 148. p = 0
  // gives rank 0 and takes the smallest.
  const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return s[std::min(index, s.size() - 1)];
}

}  // namespace platform::render
