/*
 * Checks the median and percentiles that FrameStats gives for recorded samples. Short runs must
 * match hand-worked figures to double precision, while a run of 300000 is compared with a sorted
 * copy of the same samples and may be off by 0.5%, except at its two ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/FrameStats.h"

using platform::render::FrameStats;

namespace {
FrameStats Of(const std::vector<double>& samples) {
  FrameStats s;
  for (double v : samples) s.Record(v);
  return s;
}
}  // namespace

TEST(FrameStats, MedianAndP99) {
  struct Case {
    std::vector<double> samples;
    double median, p99;
  };
  std::vector<double> hundred, spikes;
  for (int i = 1; i <= 100; ++i) hundred.push_back(i);
  for (int i = 0; i < 1000; ++i) spikes.push_back(i % 100 == 0 ? 50.0 : 10.0);  // 10 spikes of 50 ms
  const Case cases[] = {
      {{}, 0, 0},          {{7}, 7, 7},
      {{3, 1, 2}, 2, 3},   {{4, 1, 3, 2}, 2.5, 4},  // even count: mean of the middle two
      {hundred, 50.5, 99},                          // nearest rank: 99 of 100 samples are <= 99
      {spikes, 10, 10},                             // 1% spikes sit exactly at the 99th percentile's edge
  };
  for (const Case& c : cases) {
    const FrameStats s = Of(c.samples);
    EXPECT_DOUBLE_EQ(s.Median(), c.median) << c.samples.size() << " samples";
    EXPECT_DOUBLE_EQ(s.P99(), c.p99) << c.samples.size() << " samples";
  }
  // Now 1002 samples hold 990 tens, and the rank is ceil(991.98) = 992, which lands on a 50.
  spikes.push_back(50);
  spikes.push_back(50);
  EXPECT_DOUBLE_EQ(Of(spikes).P99(), 50);  // more than 1% slow frames show up
}

TEST(FrameStats, PercentileEnds) {
  const FrameStats s = Of({5, 1, 9, 3});
  EXPECT_DOUBLE_EQ(s.Percentile(0), 1);
  EXPECT_DOUBLE_EQ(s.Percentile(100), 9);
  // Above 100 the result stays at the largest sample.
  EXPECT_DOUBLE_EQ(s.Percentile(150), 9);
}

TEST(FrameStats, ALongRunKeepsItsFiguresWithinHalfAPercentInAFixedSpace) {
  // Hours of frames: mostly 4-6 ms, a slow frame in every 50 (20-40 ms), a few huge stalls.
  std::vector<double> all;
  FrameStats s;
  for (int i = 0; i < 300000; ++i) {
    // Slow frames are 2% of the run, so the 97th percentile falls in the fast band and the 99th in
    // the slow one.
    const double v = i % 50 == 0 ? 20.0 + (i % 997) * 0.02 : 4.0 + (i % 1009) * 0.002;
    const double sample = i % 100000 == 7 ? 900.0 : v;
    s.Record(sample);
    all.push_back(sample);
  }
  std::sort(all.begin(), all.end());
  EXPECT_EQ(s.Count(), all.size());
  const double median = (all[all.size() / 2 - 1] + all[all.size() / 2]) / 2;
  EXPECT_NEAR(s.Median(), median, median * 0.005);
  for (double p : {50.0, 97.0, 99.0, 99.9}) {
    // Nearest rank counts from one, hence the minus one: p = 99 gives rank 297000, index 296999.
    const double exact = all[static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(all.size()))) - 1];
    EXPECT_NEAR(s.Percentile(p), exact, exact * 0.005) << p;
  }
  EXPECT_DOUBLE_EQ(s.Percentile(0), all.front());
  EXPECT_DOUBLE_EQ(s.Percentile(100), all.back());
  s.Clear();
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_DOUBLE_EQ(s.Median(), 0);
  // A leftover 900 ms maximum or old count would show here.
  s.Record(3);
  EXPECT_DOUBLE_EQ(s.P99(), 3);
}
