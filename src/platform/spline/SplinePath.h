// A path through control points local to its object: a smooth curve (centripetal Catmull-Rom,
// which never loops or overshoots between close points) or straight segments, open or closed.
// Percents measure arc length: percent 0.5 is half way along the path in distance, so equal
// steps of percent are equal steps along the road. All answers are in world space and follow
// the object when it moves.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/spline/ChordTree.h"
#include "platform/spline/SplineSample.h"

namespace platform::spline {

class SplinePath : public core::Component {
 public:
  enum class Type { Linear = 0, CatmullRom = 1 };

  void Visit(content::FieldVisitor& v) override;

  const std::vector<glm::vec3>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec3> localPoints);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);
  Type type() const { return type_; }
  void SetType(Type type);
  // Curve samples per segment in the arc-length table; more gives truer percents on tight bends.
  void SetSamplesPerSegment(int samples);

  // Position, direction and both at a percent (clamped on open paths, wrapped on closed ones).
  SplineSample Evaluate(double percent) const;
  glm::vec3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
  glm::vec3 EvaluateDirection(double percent) const { return Evaluate(percent).forward; }

  // World length of the whole path (a closed path includes its closing segment).
  float length() const;
  // Distance along the path between two percents, without wrapping around a closed path.
  float CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
  double PercentAtDistance(float distance) const;
  float DistanceAtPercent(double percent) const;
  // The percent reached after travelling a signed distance from a percent (negative runs
  // backwards); open paths stop at their ends, closed paths wrap around.
  double Travel(double fromPercent, float signedDistance) const;

  // The nearest point of the path to a world point. On a closed path the percent is in [0, 1).
  SplineSample Project(const glm::vec3& worldPoint) const;

 private:
  struct TableEntry {
    glm::vec3 position;  // world
    float u;             // curve parameter: segment index + fraction
    float distance;      // from the start, world units
  };

  int SegmentCount() const;
  glm::vec3 ControlPoint(int index) const;
  glm::vec3 LocalAt(float u) const;
  double NormalizePercent(double percent) const;
  float ParameterAtDistance(float distance) const;
  void EnsureTable() const;
  void MarkDirty() { dirty = true; }

  std::vector<glm::vec3> points_;
  bool closed_ = false;
  Type type_ = Type::CatmullRom;
  int samplesPerSegment = 24;

  mutable std::vector<TableEntry> table;
  // The table's points for Project, built on its first call after the table changes.
  mutable ChordTree chords;
  mutable glm::mat4 tableMatrix{0.f};
  mutable bool dirty = true;
  mutable bool warnedEmpty = false;
};

}  // namespace platform::spline
