// The nearest point of a polyline (a path's arc-length table) to a point, without a scan of
// every chord: runs of Fanout chords get a bounding box, runs of Fanout boxes a box of their
// own, and so on up to a handful at the top. A search goes nearest box first and skips every
// box farther than the best chord found so far, so the answer is the brute-force one (the
// nearest chord, the earliest on a tie) at the cost of a few dozen boxes and chords.
#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace platform::spline {

class ChordTree {
 public:
  static constexpr size_t Fanout = 16;

  struct Nearest {
    size_t chord = 0;  // the chord from point chord - 1 to point chord
    float t = 0.f;     // where along it, 0 to 1
    float distanceSq = 0.f;
  };

  void Build(std::vector<glm::vec3> points);
  void Clear();
  bool empty() const { return points_.size() < 2; }

  // Needs at least two points.
  Nearest FindNearest(const glm::vec3& point) const;

 private:
  struct Box {
    glm::vec3 lo, hi;
  };
  void Search(size_t level, size_t first, size_t last, const glm::vec3& point, Nearest& best) const;
  void SearchChords(size_t box, const glm::vec3& point, Nearest& best) const;

  std::vector<glm::vec3> points_;
  // levels[0] bounds runs of chords; levels[k] bounds runs of levels[k - 1]'s boxes.
  std::vector<std::vector<Box>> levels;
};

}  // namespace platform::spline
