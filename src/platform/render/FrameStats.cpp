/*
 * Collects frame times and answers a median and percentiles over them. Record tracks the count and
 * both extremes and stores the value in a plain list or, past the exact limit, in a histogram; an
 * empty counts vector means the list is still in use. Median and Percentile branch on that same
 * test and turn the question into a 0-based rank.
 */
#include "platform/render/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {
// Buckets from a microsecond to 100 s, each 0.5% wider than the one before.
constexpr double kLowest = 1e-3;
constexpr double kGrowth = 1.005;
const double kLogGrowth = std::log(kGrowth);
const size_t kBuckets = static_cast<size_t>(std::ceil(std::log(1e5 / kLowest) / kLogGrowth)) + 1;
}  // namespace

void FrameStats::Record(double milliseconds) {
  if (count == 0 || milliseconds < lowest) lowest = milliseconds;
  if (count == 0 || milliseconds > highest) highest = milliseconds;
  ++count;
  if (counts.empty()) {
    samples.push_back(milliseconds);
    if (samples.size() > ExactSamples) MoveToHistogram();
    return;
  }
  ++counts[Bucket(milliseconds)];
}

void FrameStats::Clear() {
  // The old lowest and highest may stay, since Record overwrites both while count is 0.
  count = 0;
  samples.clear();
  counts.clear();
}

// Runs when the sample that overflowed the list is already in it, so that one is counted too.
// Filling counts is what switches Record and the queries over.
void FrameStats::MoveToHistogram() {
  counts.assign(kBuckets, 0);
  for (double v : samples) ++counts[Bucket(v)];
  samples.clear();
  samples.shrink_to_fit();
}

size_t FrameStats::Bucket(double milliseconds) {
  // Written as a negation so that NaN lands in bucket 0 as well. A 16 ms frame gives index 1940.9,
  // so bucket 1940, whose middle is about 15.97 ms.
  if (!(milliseconds > kLowest)) return 0;
  const double index = std::log(milliseconds / kLowest) / kLogGrowth;
  return std::min(static_cast<size_t>(index), kBuckets - 1);
}

double FrameStats::BucketValue(size_t bucket) const {
  const double middle = kLowest * std::pow(kGrowth, static_cast<double>(bucket) + 0.5);
  return std::clamp(middle, lowest, highest);
}

double FrameStats::HistogramRank(size_t rank) const {
  // The ends are known exactly.
  if (rank == 0) return lowest;
  if (rank + 1 >= count) return highest;
  size_t seen = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    seen += counts[i];
    if (seen > rank) return BucketValue(i);
  }
  return highest;
}

double FrameStats::Median() const {
  if (count == 0) return 0;
  if (!counts.empty()) {
    if (count % 2 == 1) return HistogramRank(count / 2);
    return (HistogramRank(count / 2 - 1) + HistogramRank(count / 2)) / 2;
  }
  std::vector<double> s = samples;
  const size_t mid = s.size() / 2;
  std::nth_element(s.begin(), s.begin() + static_cast<long>(mid), s.end());
  if (s.size() % 2 == 1) return s[mid];
  const double upper = s[mid];
  // nth_element left the smaller half in front of mid, so its largest value is the lower middle.
  const double lower = *std::max_element(s.begin(), s.begin() + static_cast<long>(mid));
  return (lower + upper) / 2;
}

double FrameStats::Percentile(double p) const {
  if (count == 0) return 0;
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(count));
  // Of 150 samples, p = 99 gives rank 149 and so index 148.
  const size_t index = std::min(rank < 1 ? 0 : static_cast<size_t>(rank) - 1, count - 1);
  if (!counts.empty()) return HistogramRank(index);
  std::vector<double> s = samples;
  std::sort(s.begin(), s.end());
  return s[index];
}

}  // namespace platform::render
