/*
 * Each frame Update turns the stored percent into a distance, advances it by speed and game time,
 * applies the wrap mode, stores it back as a percent and lets Place move the object. SetPercent
 * goes through the same Place, without reporting ends. The path is held weakly, and while there is
 * none the object stays put. A path read from content waits in loadedPath until Awake or Start
 * adopts it.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform::spline {

void SplineFollower::Visit(content::FieldVisitor& v) {
  if (v.IsLoading()) {
    v.Field("path", loadedPath);
  } else {
    SplinePath* current = path_.Get();
    v.Field("path", current);
  }
  v.Field("speed", speed);
  float start = static_cast<float>(startPercent_);
  v.Field("startPercent", start);
  v.Field("direction", direction);
  v.Field("wrapMode", wrapMode);
  v.Field("faceDirection", faceDirection);
  v.Field("follow", follow);
  v.Field("offset", offset);
  if (v.IsLoading()) {
    startPercent_ = std::clamp(static_cast<double>(start), 0.0, 1.0);
  }
}

void SplineFollower::AdoptLoadedPath() {
  if (loadedPath) path_ = loadedPath;
  loadedPath = nullptr;
}

void SplineFollower::Start() {
  AdoptLoadedPath();
  if (!placed) SetPercent(startPercent_);
}

void SplineFollower::SetPath(SplinePath* path) {
  // Dropped so that a later Awake or Start cannot put the loaded path back over this one.
  loadedPath = nullptr;
  path_ = path;
  hasResult = false;
}

void SplineFollower::SetStartPercent(double percent) {
  startPercent_ = std::clamp(percent, 0.0, 1.0);
  SetPercent(startPercent_);
}

void SplineFollower::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  placed = true;
  endReported = false;
  Place();
}

void SplineFollower::Place() {
  SplinePath* p = path_.Get();
  if (!p || p->points().empty()) {
    hasResult = false;
    return;
  }
  result_ = p->Evaluate(percent_);
  hasResult = true;
  const glm::vec3 up(0.f, 1.f, 0.f);
  glm::vec3 right = glm::cross(up, result_.forward);
  const float rightLen = glm::length(right);
  // On a vertical stretch up and forward are parallel and the cross product vanishes, so world x
  // stands in for right.
  right = rightLen > 1e-5f ? right / rightLen : glm::vec3(1.f, 0.f, 0.f);
  transform().SetPosition(result_.position + right * offset.x + up * offset.y);
  if (faceDirection) transform().SetForward(direction == Direction::Forward ? result_.forward : -result_.forward);
}

void SplineFollower::Update() {
  SplinePath* p = path_.Get();
  if (!follow || !p) return;
  const float total = p->length();
  if (total <= 0.f) {
    Place();
    return;
  }
  const float sign = direction == Direction::Forward ? 1.f : -1.f;
  float d = static_cast<float>(percent_) * total + sign * speed * time().deltaTime;
  std::vector<double> ends;  // reported after the object is placed

  switch (wrapMode) {
    case WrapMode::Clamp: {
      const bool arrived = (sign > 0.f && d >= total) || (sign < 0.f && d <= 0.f);
      d = std::clamp(d, 0.f, total);
      if (arrived && !endReported) ends.push_back(sign > 0.f ? 1.0 : 0.0);
      // Cleared once the follower leaves the end, so that a later arrival is reported again.
      endReported = arrived;
      break;
    }
    case WrapMode::Loop:
      // A step may cross the end several times, each reported: on a length of 10, 23 becomes 3
      // with two reports.
      while (d >= total) {
        d -= total;
        ends.push_back(1.0);
      }
      while (d < 0.f) {
        d += total;
        ends.push_back(0.0);
      }
      break;
    case WrapMode::PingPong:
      // One bounce per frame is plenty at game speeds; a huge step is clamped to the end.
      if (d > total) {
        // The overshoot is reflected: on a length of 10, 10.5 becomes 9.5 heading backwards.
        d = std::max(0.f, 2.f * total - d);
        direction = Direction::Backward;
        ends.push_back(1.0);
      } else if (d < 0.f) {
        d = std::min(total, -d);
        direction = Direction::Forward;
        ends.push_back(0.0);
      }
      break;
  }
  percent_ = std::clamp(static_cast<double>(d) / total, 0.0, 1.0);
  Place();
  for (double end : ends) NotifyEnd(end);
}

int SplineFollower::AddEndReachedListener(EndReachedListener listener) {
  const int id = nextListenerId++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void SplineFollower::RemoveEndReachedListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SplineFollower::NotifyEnd(double endPercent) {
  // Listeners may remove themselves or even destroy this follower.
  core::WeakRef<SplineFollower> self(this);
  // A copy, since listeners may add or remove entries in listeners_ while the loop runs; one
  // removed meanwhile is still called this round.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners) {
    if (!self) return;
    if (fn) fn(endPercent);
  }
}

}  // namespace platform::spline
