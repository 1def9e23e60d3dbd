// Internal: the record behind one tween or sequence handle, stored by TweenCore. Game code
// never sees it; it reaches a tween only through Tween and Sequence handles.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform::tween {

enum class TweenKind : uint8_t {
  Custom,         // getter and setter of up to four floats
  Position,       // world position (or one axis of it)
  LocalPosition,  // local position (or one axis of it)
  Scale,          // local scale
  Rotation,       // world rotation, the shortest way
  LocalRotation,  // local rotation, the shortest way
  EulerRotation,  // world Euler angles, through every degree
  LocalEulerRotation,
  PunchScale,  // shakes the scale around its value and settles back
  Path,        // world position along a Catmull-Rom curve, at an even speed
};

constexpr uint32_t kNoParent = 0xffffffffu;

struct SequenceItem {
  double at = 0;
  uint32_t index = 0;
  uint32_t generation = 0;
  bool isCallback = false;
  std::function<void()> callback;
};

struct TweenNode {
  uint32_t generation = 1;
  bool alive = false;
  bool isSequence = false;
  bool playing = true;
  bool startedUp = false;  // start values taken (the delay is over)
  bool complete = false;
  bool unscaled = false;
  bool relative = false;
  bool hasTarget = false;
  bool eulerInput = false;  // a Fast rotation given in Euler angles
  TweenKind kind = TweenKind::Custom;
  int8_t axis = -1;  // 0-2: only that axis of a position moves
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1: for ever
  float delay = 0;
  double duration = 0;  // one loop; for a sequence, the end of its last item
  double elapsed = 0;   // a standalone node's clock, delay included
  double time = 0;      // position on the loops timeline, once started up
  uint32_t parent = kNoParent;
  long createdFrame = 0;

  core::WeakRef<core::Object> target;
  const core::Object* targetIdentity = nullptr;  // compared only, never dereferenced
  core::Transform* transform = nullptr;          // used only while target is alive

  glm::vec4 endValue{0.f};  // as given (a quaternion's x, y, z, w for rotations)
  glm::vec4 start{0.f};
  glm::vec4 change{0.f};
  glm::quat qStart{1.f, 0.f, 0.f, 0.f};
  glm::quat qEnd{1.f, 0.f, 0.f, 0.f};
  int vibrato = 10;
  float elasticity = 1;
  // Path: the waypoints as given, then (from the start) the curve sampled into a polyline
  // with the distance along it at each sample.
  std::vector<glm::vec3> path;
  std::vector<float> pathLengths;

  std::function<glm::vec4()> getter;
  std::function<void(const glm::vec4&)> setter;
  std::function<void()> onComplete, onUpdate, onKill;

  // Sequences only.
  std::vector<SequenceItem> items;
  double lastStart = 0;  // where the last added item began (Join starts there)
  long long loopIndex = 0;
  double inner = -1;  // position inside the current loop; -1 before the loop's start
};

}  // namespace platform::tween
