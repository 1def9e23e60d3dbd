/*
 * Keeps a ring of recent frame times and words a report for a frame that stands far above their
 * median. Record judges the new frame first and stores it afterwards, while RecentMedian works on
 * a scratch copy.
 */
#include "platform/render/SlowFrameLog.h"

#include <algorithm>
#include <cstdio>

namespace platform::render {

// At least 4 slots, so that the warm-up of a quarter of the ring in Record is never shorter than
// one frame.
SlowFrameLog::SlowFrameLog(double factor, size_t window, double minimumMs)
    : factor_(factor), minimumMs_(minimumMs), recent(std::max(window, size_t(4)), 0.0) {
  scratch.reserve(recent.size());
}

double SlowFrameLog::RecentMedian() {
  const size_t n = std::min(seen, recent.size());
  // nth_element reorders its input, so it gets a copy and the ring keeps its order. Until the ring
  // is full only its first `seen` slots hold real times.
  scratch.assign(recent.begin(), recent.begin() + static_cast<long>(n));
  const auto middle = scratch.begin() + static_cast<long>(n / 2);
  std::nth_element(scratch.begin(), middle, scratch.end());
  return *middle;
}

std::string SlowFrameLog::Record(long frame, double gameSeconds, double totalMs, std::initializer_list<Part> parts) {
  std::string line;
  // Judged against the frames before it, so that one long frame does not raise its own bar.
  if (seen >= recent.size() / 4) {
    const double median = RecentMedian();
    if (totalMs >= minimumMs_ && totalMs > factor_ * median) {
      ++slow;
      char head[160];
      std::snprintf(head, sizeof(head), "slow frame %ld at %.2f s: %.1f ms, %.1fx the median %.1f ms (", frame,
                    gameSeconds, totalMs, median > 0 ? totalMs / median : 0.0, median);
      line = head;
      bool first = true;
      for (const Part& part : parts) {
        char ms[32];
        std::snprintf(ms, sizeof(ms), " %.1f", part.ms);
        if (!first) line += ", ";
        line.append(part.name).append(ms);
        first = false;
      }
      line += ")";
    }
  }
  recent[next] = totalMs;
  next = (next + 1) % recent.size();
  ++seen;
  return line;
}

}  // namespace platform::render
