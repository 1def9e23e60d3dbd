// Picks out the frames of a run that take far longer than its usual frame and says where their
// time went, for the log of a --verbose windowed run. A frame is slow when it takes more than
// `factor` times the median of the frames before it (the last `window` of them) and at least
// `minimumMs`; until a quarter of the window has been seen, frames only feed the median.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

class SlowFrameLog {
 public:
  // One part of a frame and the milliseconds it took.
  struct Part {
    std::string_view name;
    double ms;
  };

  explicit SlowFrameLog(double factor = 2.0, size_t window = 120, double minimumMs = 1.0);

  // Takes one frame; returns a line describing it when it is slow, else an empty string:
  // "slow frame 812 at 13.52 s: 24.1 ms, 3.5x the median 6.9 ms (update 1.2, render 22.0)".
  std::string Record(long frame, double gameSeconds, double totalMs, std::initializer_list<Part> parts);
  // Frames found slow so far.
  size_t slowFrames() const { return slow; }

 private:
  double RecentMedian();

  double factor_, minimumMs_;
  std::vector<double> recent;  // a ring of the last `window` frame times
  size_t next = 0;
  size_t seen = 0;
  std::vector<double> scratch;
  size_t slow = 0;
};

}  // namespace platform::render
