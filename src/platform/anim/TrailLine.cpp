/*
 * Each LateUpdate drops expired points, may record the current position, then restyles what is
 * left by age. With emitting off, the existing points still fade and expire.
 */
#include "platform/anim/TrailLine.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform::anim {

void TrailLine::Visit(content::FieldVisitor& v) {
  v.Field("timeWindow", timeWindow);
  v.Field("startWidth", startWidth);
  v.Field("endWidth", endWidth);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("minVertexDistance", minVertexDistance);
  v.Field("emitting", emitting);
}

void TrailLine::LateUpdate() {
  const float now = time().time;
  const float window = std::max(timeWindow, 1e-4f);
  // Points are appended in time order, so the first one young enough marks the end of the expired
  // run.
  auto firstKept =
      std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.birthTime <= window; });
  points_.erase(points_.begin(), firstKept);

  if (emitting) {
    const glm::vec3 here = transform().position();
    // Distance is measured from the last recorded point, so slow movement adds up: steps of 0.04
    // with a minimum of 0.1 record on the third.
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
      points_.push_back({here, now, startWidth, startColor});
  }
  for (auto& p : points_) {
    const float k = std::clamp((now - p.birthTime) / window, 0.f, 1.f);
    p.width = startWidth + (endWidth - startWidth) * k;
    p.color = glm::mix(startColor, endColor, k);
  }
}

}  // namespace platform::anim
