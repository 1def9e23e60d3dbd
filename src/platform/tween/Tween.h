// A handle to one running tween (or sequence): a small value that game code keeps to change,
// query or kill what it started. Setters chain, as in
//   tweens.Scale(transform(), glm::vec3(1), 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
// A handle outliving its tween (ended, killed, target destroyed, manager gone) is harmless:
// it reports inactive and its operations do nothing. A default-made handle is inactive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform::tween {

class TweenCore;
struct TweenNode;

class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // Seconds before the tween starts; its start value is read when the delay is over.
  Tween& SetDelay(float seconds);
  // loops: how many times to play (-1: for ever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the value found when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Runs on real time, so it keeps going while the game is paused (time scale 0).
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  // After the tween is killed or completed; never when it stopped because its target died.
  Tween& OnKill(std::function<void()> callback);

  // With complete the tween first jumps to its end and runs OnComplete.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // One loop's length, or with includeLoops the whole (-1 for endless loops); the delay excluded.
  float Duration(bool includeLoops = true) const;
  // Time played since the delay ended, all loops included.
  float Elapsed() const;

  bool operator==(const Tween& other) const {
    return core_ == other.core_ && index_ == other.index_ && generation_ == other.generation_;
  }

 protected:
  Tween(std::shared_ptr<TweenCore> core, uint32_t index, uint32_t generation)
      : core_(std::move(core)), index_(index), generation_(generation) {}
  TweenNode* Node() const;

  std::shared_ptr<TweenCore> core_;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;

  friend class TweenManager;
  friend class Sequence;
};

}  // namespace platform::tween
