/*
 * Evaluates a path through control points by percent of its world length. Three measures are in
 * play: the percent, the distance along the path, and the curve parameter u, whose whole part is
 * the segment and whose fraction is the place in it. EnsureTable samples the curve into entries
 * that link u to distance, and queries call it before they read the table. Changing the points or
 * settings marks the table dirty, and moving the object is noticed by comparing matrices. Project
 * searches the same samples through a ChordTree built on first need.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform::spline {

namespace {
constexpr float kMaxSampleSpacing = 0.2f;  // world units between samples of the arc-length table
}

void SplinePath::Visit(content::FieldVisitor& v) {
  v.Field("points", points_);
  v.Field("closed", closed_);
  v.Field("pathType", type_);
  v.Field("samplesPerSegment", samplesPerSegment);
  // Loading writes the fields directly, past the setters, so their lower limit and the dirty mark
  // are applied here.
  if (v.IsLoading()) {
    samplesPerSegment = std::max(1, samplesPerSegment);
    MarkDirty();
  }
}

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints) {
  points_ = std::move(localPoints);
  MarkDirty();
}

void SplinePath::SetClosed(bool closed) {
  closed_ = closed;
  MarkDirty();
}

void SplinePath::SetType(Type type) {
  type_ = type;
  MarkDirty();
}

void SplinePath::SetSamplesPerSegment(int samples) {
  samplesPerSegment = std::max(1, samples);
  MarkDirty();
}

int SplinePath::SegmentCount() const {
  const int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  // A closed path has one more segment, from the last point back to the first.
  return closed_ ? n : n - 1;
}

// Control point by index; outside an open path the ends are extended straight so that the
// first and last segments leave and arrive along their chords.
glm::vec3 SplinePath::ControlPoint(int index) const {
  const int n = static_cast<int>(points_.size());
  // The % of a negative number is negative or zero in C++, hence the second step: index -1 of 4
  // points gives -1 + 4 = 3.
  if (closed_) return points_[((index % n) + n) % n];
  if (index < 0) return 2.f * points_[0] - points_[1];
  if (index >= n) return 2.f * points_[n - 1] - points_[n - 2];
  return points_[index];
}

// Point on the curve in the object's local space, with u clamped to 0 up to the segment count.
glm::vec3 SplinePath::LocalAt(float u) const {
  const int segments = SegmentCount();
  if (segments == 0) return points_.empty() ? glm::vec3(0.f) : points_[0];
  u = std::clamp(u, 0.f, static_cast<float>(segments));
  // The end of the path belongs to the last segment: with 3 segments, u = 3 gives seg 2 and t = 1,
  // not a fourth segment.
  const int seg = std::min(static_cast<int>(u), segments - 1);
  const float t = u - static_cast<float>(seg);
  const glm::vec3 p1 = ControlPoint(seg), p2 = ControlPoint(seg + 1);
  if (type_ == Type::Linear) return p1 + (p2 - p1) * t;

  // Centripetal Catmull-Rom (Barry-Goldman pyramid); knot gaps are kept above zero so that
  // repeated points do not divide by zero.
  const glm::vec3 p0 = ControlPoint(seg - 1), p3 = ControlPoint(seg + 2);
  // The square root of the distance makes the spacing centripetal: points 4 apart get a knot gap
  // of 2.
  auto gap = [](const glm::vec3& a, const glm::vec3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); };
  const float t0 = 0.f, t1 = t0 + gap(p0, p1), t2 = t1 + gap(p1, p2), t3 = t2 + gap(p2, p3);
  const float tt = t1 + (t2 - t1) * t;
  const glm::vec3 a1 = ((t1 - tt) * p0 + (tt - t0) * p1) / (t1 - t0);
  const glm::vec3 a2 = ((t2 - tt) * p1 + (tt - t1) * p2) / (t2 - t1);
  const glm::vec3 a3 = ((t3 - tt) * p2 + (tt - t2) * p3) / (t3 - t2);
  const glm::vec3 b1 = ((t2 - tt) * a1 + (tt - t0) * a2) / (t2 - t0);
  const glm::vec3 b2 = ((t3 - tt) * a2 + (tt - t1) * a3) / (t3 - t1);
  return ((t2 - tt) * b1 + (tt - t1) * b2) / (t2 - t1);
}

// Rebuilds the table only if the path was marked dirty or its object's matrix changed. Distances
// are measured on transformed points, so scaling the object changes the path's length.
void SplinePath::EnsureTable() const {
  const glm::mat4& m = transform().localToWorldMatrix();
  if (!dirty && m == tableMatrix) return;
  dirty = false;
  tableMatrix = m;
  table.clear();
  // The tree was built from the old samples; emptying it makes Project build a new one.
  chords.Clear();
  if (points_.empty()) return;
  const int segments = SegmentCount();
  float distance = 0.f;
  auto add = [&](float u) {
    const glm::vec3 p = glm::vec3(m * glm::vec4(LocalAt(u), 1.f));
    if (!table.empty()) distance += glm::length(p - table.back().position);
    table.push_back({p, u, distance});
  };
  add(0.f);
  for (int seg = 0; seg < segments; ++seg) {
    // Long segments get more samples, so that a percent is as true on a long straight road as
    // on a tight bend.
    const glm::vec3 a = glm::vec3(m * glm::vec4(ControlPoint(seg), 1.f));
    const glm::vec3 b = glm::vec3(m * glm::vec4(ControlPoint(seg + 1), 1.f));
    // A chord 10 units long asks for 50 samples. The cap of 4096 bounds the work on huge segments
    // and is applied before the conversion to int.
    const float wanted = std::min(std::ceil(glm::length(b - a) / kMaxSampleSpacing), 4096.f);
    const int samples = std::max(samplesPerSegment, static_cast<int>(wanted));
    // Starts at 1 because the previous segment, or the add(0) above, has already put in this
    // segment's first point.
    for (int i = 1; i <= samples; ++i)
      add(static_cast<float>(seg) + static_cast<float>(i) / static_cast<float>(samples));
  }
}

float SplinePath::length() const {
  EnsureTable();
  return table.empty() ? 0.f : table.back().distance;
}

// Wraps on a closed path and clamps on an open one: -0.25 becomes 0.75 or 0. On a closed path 1
// becomes 0, as both are the same point.
double SplinePath::NormalizePercent(double percent) const {
  if (!std::isfinite(percent)) return 0.0;
  if (closed_) {
    percent -= std::floor(percent);
    return percent;
  }
  return std::clamp(percent, 0.0, 1.0);
}

// Turns a distance into u by interpolating between two table entries. It reads the table as it
// stands, so the caller must run EnsureTable first.
float SplinePath::ParameterAtDistance(float distance) const {
  if (table.size() < 2) return 0.f;
  distance = std::clamp(distance, 0.f, table.back().distance);
  // Finds the first entry strictly beyond the distance, so entries at equal distances do not
  // become the pair. Between distance 2 at u 0.5 and distance 4 at u 0.75, a distance of 3 gives u
  // 0.625.
  auto it = std::upper_bound(table.begin(), table.end(), distance,
                             [](float d, const TableEntry& e) { return d < e.distance; });
  if (it == table.end()) return table.back().u;
  if (it == table.begin()) return table.front().u;
  const TableEntry& b = *it;
  const TableEntry& a = *(it - 1);
  const float span = b.distance - a.distance;
  const float f = span > 0.f ? (distance - a.distance) / span : 0.f;
  return a.u + (b.u - a.u) * f;
}

SplineSample SplinePath::Evaluate(double percent) const {
  EnsureTable();
  SplineSample s;
  s.percent = NormalizePercent(percent);
  if (table.empty()) {
    // Evaluate may run every frame, so the warning is given once per path.
    if (!warnedEmpty) {
      core::Log::Warning("SplinePath '" + gameObject().name + "' has no points");
      warnedEmpty = true;
    }
    s.position = transform().position();
    s.forward = transform().forward();
    return s;
  }
  if (table.size() == 1) {
    s.position = table[0].position;
    s.forward = transform().forward();
    return s;
  }
  const float total = table.back().distance;
  const float u = ParameterAtDistance(static_cast<float>(s.percent) * total);
  // Uses the curve itself at u rather than a straight blend of two samples, so the position does
  // not cut corners.
  s.position = glm::vec3(tableMatrix * glm::vec4(LocalAt(u), 1.f));

  // Tangent by a small central difference in curve parameter, one-sided at open ends.
  const float maxU = static_cast<float>(SegmentCount());
  constexpr float h = 1e-3f;
  float ua = u - h, ub = u + h;
  if (!closed_) {
    ua = std::max(ua, 0.f);
    ub = std::min(ub, maxU);
  }
  auto localWrapped = [&](float x) {
    // Lets the difference reach across the seam of a closed path: with 4 segments, -0.001 becomes
    // 3.999. LocalAt alone would clamp it to 0.
    if (closed_) x -= std::floor(x / maxU) * maxU;
    return LocalAt(x);
  };
  // The 3x3 part leaves out the translation, which must not affect a direction.
  glm::vec3 d = glm::mat3(tableMatrix) * (localWrapped(ub) - localWrapped(ua));
  if (glm::length(d) < 1e-7f) {
    // Degenerate spot (repeated points): use the chord of the table around it.
    auto it = std::lower_bound(table.begin(), table.end(), u, [](const TableEntry& e, float x) { return e.u < x; });
    // Kept between 1 and the last index, so that entry i - 1 exists.
    const size_t i = std::clamp<size_t>(static_cast<size_t>(it - table.begin()), 1, table.size() - 1);
    d = table[i].position - table[i - 1].position;
  }
  const float len = glm::length(d);
  // If even that chord has no length, forward keeps its initial value rather than being divided by
  // almost zero.
  if (len > 1e-9f) s.forward = d / len;
  return s;
}

float SplinePath::CalculateLength(double fromPercent, double toPercent) const {
  // Clamps instead of normalising, so 0 to 1 covers the full length of a closed path too, where
  // wrapping would turn 1 into 0. The order of the two percents does not matter.
  const double a = std::clamp(fromPercent, 0.0, 1.0), b = std::clamp(toPercent, 0.0, 1.0);
  return static_cast<float>(std::abs(b - a) * length());
}

double SplinePath::PercentAtDistance(float distance) const {
  const float total = length();
  if (total <= 0.f) return 0.0;
  return NormalizePercent(static_cast<double>(distance) / total);
}

float SplinePath::DistanceAtPercent(double percent) const {
  return static_cast<float>(NormalizePercent(percent) * length());
}

// On a path 100 long, 30 units on from 0.9 gives 1.2, which wraps to 0.2 if closed and stops at 1
// if open. A path without length gives 0.
double SplinePath::Travel(double fromPercent, float signedDistance) const {
  const float total = length();
  if (total <= 0.f) return 0.0;
  return NormalizePercent(NormalizePercent(fromPercent) + static_cast<double>(signedDistance) / total);
}

SplineSample SplinePath::Project(const glm::vec3& worldPoint) const {
  EnsureTable();
  if (table.size() < 2) return Evaluate(0.0);
  // The nearest chord of the whole table: a path can pass near a point several times, and a
  // local search started from the wrong end would settle on the far pass.
  if (chords.empty()) {
    // Copied in table order, so a chord number from the tree is also the index of the table entry
    // at its end.
    std::vector<glm::vec3> positions;
    positions.reserve(table.size());
    for (const TableEntry& e : table) positions.push_back(e.position);
    chords.Build(std::move(positions));
  }
  const ChordTree::Nearest nearest = chords.FindNearest(worldPoint);
  const TableEntry &a = table[nearest.chord - 1], &b = table[nearest.chord];
  // Blends the distances at the chord's two ends, then evaluates that percent, so the result lies
  // on the curve rather than on the chord.
  const float along = a.distance + (b.distance - a.distance) * nearest.t;
  const float total = table.back().distance;
  return Evaluate(total > 0.f ? static_cast<double>(along) / total : 0.0);
}

}  // namespace platform::spline
