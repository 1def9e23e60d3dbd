// Moves its object along a SplinePath at a speed in units per second (game time), starting
// from a start percent, forwards or backwards, optionally turned to face the way it goes.
// At an end it stops (Clamp), jumps round (Loop) or turns back (PingPong) and tells its
// end-reached listeners. An offset shifts the object sideways (x) and up (y) from the path.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineSample.h"

namespace platform::spline {

class SplineFollower : public core::Component {
 public:
  enum class Direction { Forward = 0, Backward = 1 };
  enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };
  using EndReachedListener = std::function<void(double endPercent)>;

  float speed = 1.f;  // units per second along the path
  Direction direction = Direction::Forward;
  WrapMode wrapMode = WrapMode::Clamp;
  bool faceDirection = true;  // turn the object along the direction of travel
  bool follow = true;         // moving; when false the object stays where it is
  glm::vec2 offset{0.f};      // x: to the path's right, y: up

  void Visit(content::FieldVisitor& v) override;
  void Awake() override { AdoptLoadedPath(); }
  void Start() override;
  void Update() override;

  SplinePath* path() const { return path_.Get(); }
  void SetPath(SplinePath* path);

  // Where the follower is placed when it starts (or on Restart). Setting it also places it there now.
  double startPercent() const { return startPercent_; }
  void SetStartPercent(double percent);
  void Restart() { SetPercent(startPercent_); }

  double percent() const { return percent_; }
  // Moves the object to the percent at once (following or not).
  void SetPercent(double percent);

  // True once the follower has a path with points and has placed its object on it.
  bool HasResult() const { return hasResult && path_.Get() != nullptr; }
  // The path point the object was last placed at (before the offset).
  const SplineSample& result() const { return result_; }

  // Called with the percent of the end (0 or 1) each time the follower arrives at one.
  int AddEndReachedListener(EndReachedListener listener);
  void RemoveEndReachedListener(int id);

 private:
  void AdoptLoadedPath();
  void Place();
  void NotifyEnd(double endPercent);

  // Content fills loadedPath once every object of the file exists, after Visit returned; it is
  // taken over into the weak reference when the follower wakes.
  SplinePath* loadedPath = nullptr;
  core::WeakRef<SplinePath> path_;
  double startPercent_ = 0.0;
  double percent_ = 0.0;
  SplineSample result_;
  bool hasResult = false;
  bool placed = false;       // placed before Start: Start keeps that place
  bool endReported = false;  // a clamped end is reported once per arrival
  std::vector<std::pair<int, EndReachedListener>> listeners_;
  int nextListenerId = 1;
};

}  // namespace platform::spline
