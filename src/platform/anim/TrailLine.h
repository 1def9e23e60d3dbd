// A trail behind a moving object: the world positions it passed during the last timeWindow
// seconds (game time), oldest first, each with the width and colour it has at its age, from
// startWidth/startColor at the object to endWidth/endColor at the tail. The renderer reads
// points(); nothing is drawn here. Clear() forgets the trail (a bullet launched again).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/content/FieldVisitor.h"
#include "platform/core/Component.h"

namespace platform::anim {

class TrailLine : public core::Component {
 public:
  struct Point {
    glm::vec3 position;
    float birthTime;  // game time when recorded
    float width;
    glm::vec4 color;
  };

  float timeWindow = 0.5f;  // seconds a point stays
  float startWidth = 0.2f, endWidth = 0.f;
  glm::vec4 startColor{1.f}, endColor{1.f, 1.f, 1.f, 0.f};
  float minVertexDistance = 0.1f;  // a new point once the object moved this far
  bool emitting = true;

  void Visit(content::FieldVisitor& v) override;
  void LateUpdate() override;

  void Clear() { points_.clear(); }
  const std::vector<Point>& points() const { return points_; }

 private:
  std::vector<Point> points_;
};

}  // namespace platform::anim
