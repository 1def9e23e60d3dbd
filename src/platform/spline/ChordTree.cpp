/*
 * Finds the nearest chord of a polyline through a hierarchy of boxes held in levels. Build copes
 * with any number of points, bounding the chords first and then grouping boxes upwards;
 * FindNearest starts at the top level and Search descends to SearchChords. All of them share one
 * Nearest, whose shrinking distance prunes the rest. Chord i joins points i - 1 and i, so chord
 * numbers start at 1.
 */
#include "platform/spline/ChordTree.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace platform::spline {

void ChordTree::Clear() {
  points_.clear();
  levels.clear();
}

void ChordTree::Build(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  levels.clear();
  if (points_.size() < 2) return;
  std::vector<Box> chords;
  for (size_t first = 1; first < points_.size(); first += Fanout) {
    const size_t last = std::min(first + Fanout, points_.size());
    // Starts from the point before the run, since the first chord begins there. With 40 points the
    // runs are chords 1-16, 17-32 and 33-39.
    glm::vec3 lo = points_[first - 1], hi = lo;
    for (size_t i = first; i < last; ++i) {
      lo = glm::min(lo, points_[i]);
      hi = glm::max(hi, points_[i]);
    }
    // A little larger than the chords, so that rounding never skips a box that holds the answer.
    const glm::vec3 slack = (hi - lo) * 1e-4f + glm::max(glm::abs(lo), glm::abs(hi)) * 1e-5f + 1e-5f;
    chords.push_back({lo - slack, hi + slack});
  }
  levels.push_back(std::move(chords));
  // Stops once a level fits in Fanout boxes, which is also the size of the order array in Search.
  // 1000 points give 63 boxes, then 4.
  while (levels.back().size() > Fanout) {
    const std::vector<Box>& below = levels.back();
    std::vector<Box> above;
    for (size_t first = 0; first < below.size(); first += Fanout) {
      Box box = below[first];
      for (size_t i = first + 1; i < std::min(first + Fanout, below.size()); ++i) {
        box.lo = glm::min(box.lo, below[i].lo);
        box.hi = glm::max(box.hi, below[i].hi);
      }
      above.push_back(box);
    }
    levels.push_back(std::move(above));
  }
}

ChordTree::Nearest ChordTree::FindNearest(const glm::vec3& point) const {
  Nearest best;
  // One past the last chord, so a real chord wins a tie on distance.
  best.chord = points_.size();
  best.distanceSq = std::numeric_limits<float>::max();
  if (empty()) return best;
  Search(levels.size() - 1, 0, levels.back().size(), point, best);
  return best;
}

void ChordTree::Search(size_t level, size_t first, size_t last, const glm::vec3& point, Nearest& best) const {
  const std::vector<Box>& boxes = levels[level];
  std::array<std::pair<float, size_t>, Fanout> order;
  size_t count = 0;
  for (size_t i = first; i < last; ++i) {
    // Per axis, the distance outside the box, or 0 within it: x of 5 against 0 to 2 gives 3.
    const glm::vec3 gap = glm::max(glm::max(boxes[i].lo - point, point - boxes[i].hi), 0.f);
    order[count++] = {glm::dot(gap, gap), i};
  }
  std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
  for (size_t k = 0; k < count; ++k) {
    // Every chord of a box is at least as far as the box; one exactly as far may still be an
    // earlier chord as near as the best.
    if (order[k].first > best.distanceSq) break;
    const size_t box = order[k].second;
    if (level == 0)
      SearchChords(box, point, best);
    else
      Search(level - 1, box * Fanout, std::min(box * Fanout + Fanout, levels[level - 1].size()), point, best);
  }
}

void ChordTree::SearchChords(size_t box, const glm::vec3& point, Nearest& best) const {
  const size_t first = 1 + box * Fanout, last = std::min(first + Fanout, points_.size());
  for (size_t i = first; i < last; ++i) {
    const glm::vec3 a = points_[i - 1], ab = points_[i] - a;
    const float lenSq = glm::dot(ab, ab);
    // A chord of zero length keeps t at 0 instead of dividing by zero. From (0,0,0) to (4,0,0),
    // the point (1,2,0) gives t = 4 / 16 = 0.25 and dSq = 4.
    const float t = lenSq > 0.f ? std::clamp(glm::dot(point - a, ab) / lenSq, 0.f, 1.f) : 0.f;
    const glm::vec3 q = a + ab * t;
    const float dSq = glm::dot(point - q, point - q);
    if (dSq < best.distanceSq || (dSq == best.distanceSq && i < best.chord)) best = {i, t, dSq};
  }
}

}  // namespace platform::spline
