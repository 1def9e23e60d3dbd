#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SlowFrameLog.h"

using platform::render::SlowFrameLog;

namespace {

// Feeds the frame times to a log (factor 2, window 20, at least 1 ms) and returns the numbers
// of the frames it reported.
std::vector<long> Reported(const std::vector<double>& frames) {
  SlowFrameLog log(2.0, 20, 1.0);
  std::vector<long> reported;
  for (size_t i = 0; i < frames.size(); ++i)
    if (!log.Record(static_cast<long>(i), 0.0, frames[i], {}).empty()) reported.push_back(static_cast<long>(i));
  return reported;
}

std::vector<double> Steady(size_t count, double ms) { return std::vector<double>(count, ms); }

}  // namespace

TEST(SlowFrameLog, ReportsFramesFarAboveTheRecentMedian) {
  struct Case {
    const char* name;
    std::vector<double> frames;
    std::vector<long> reported;
  };
  std::vector<double> spike = Steady(30, 5.0);
  spike[25] = 10.5;  // just over twice the median
  std::vector<double> atTwice = Steady(30, 5.0);
  atTwice[25] = 10.0;  // exactly twice: not slow
  std::vector<double> early = Steady(30, 5.0);
  early[2] = 40.0;  // before a quarter of the window is seen: only feeds the median
  std::vector<double> tiny = Steady(30, 0.3);
  tiny[20] = 0.9;  // three times the median, but under a millisecond
  // A lasting slow-down is reported until it has become the usual frame.
  std::vector<double> slowDown = Steady(20, 4.0);
  for (int i = 0; i < 20; ++i) slowDown.push_back(12.0);
  const Case cases[] = {
      {"one spike", spike, {25}},
      {"twice the median", atTwice, {}},
      {"start of the run", early, {}},
      {"under the minimum", tiny, {}},
      {"lasting slow-down", slowDown, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Reported(c.frames), c.reported);
  }
}

TEST(SlowFrameLog, LineNamesTheFrameAndWhereItsTimeWent) {
  SlowFrameLog log(2.0, 8, 1.0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(log.Record(i, i / 60.0, 4.0, {{"update", 1.0}, {"render", 3.0}}), "");
  const std::string line = log.Record(8, 57.375, 25.0, {{"update", 1.5}, {"render", 22.25}, {"present", 1.0}});
  EXPECT_EQ(line, "slow frame 8 at 57.38 s: 25.0 ms, 6.2x the median 4.0 ms (update 1.5, render 22.2, present 1.0)");
  EXPECT_EQ(log.slowFrames(), 1u);
  // The slow frame itself does not count against the next one.
  EXPECT_EQ(log.Record(9, 57.4, 4.5, {}), "");
}
