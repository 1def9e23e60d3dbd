/*
 * Implements a light handle, an index and a generation in a shared TweenCore, that is resolved
 * again on every call. When no node is found, setters and controls do nothing and queries give
 * zero or false, so a handle may outlive its tween. Setters write straight into the node and
 * return the handle for chaining.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenCore.h"

namespace platform::tween {

TweenNode* Tween::Node() const { return core_ ? core_->Find(index_, generation_) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (TweenNode* n = Node(); n && !n->isSequence) n->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenNode* n = Node()) n->delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenNode* n = Node()) {
    // Any negative count is stored as -1, and 0 becomes 1, so at least one loop is played.
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    n->loopType = (n->isSequence && type == LoopType::Incremental) ? LoopType::Restart : type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenNode* n = Node()) n->relative = relative;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenNode* n = Node()) n->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenNode* n = Node()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenNode* n = Node()) n->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenNode* n = Node()) n->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  // Kill gets only the index, so Node must match the generation first.
  if (Node()) core_->Kill(index_, complete);
}

void Tween::Pause() const {
  // A tween inside a sequence follows the sequence.
  if (TweenNode* n = Node(); n && n->parent == kNoParent) n->playing = false;
}

void Tween::Play() const {
  if (TweenNode* n = Node(); n && n->parent == kNoParent) n->playing = true;
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const { return Node() && core_->IsPlaying(index_); }

float Tween::Duration(bool includeLoops) const {
  const TweenNode* n = Node();
  if (!n) return 0;
  if (!includeLoops) return static_cast<float>(n->duration);
  // Looping without end has no total, reported as -1; a zero duration gives 0 whatever the loops.
  // Three loops of 1.5 seconds give 4.5, with the delay not counted.
  if (n->loops < 0 && n->duration > 0) return -1;
  return static_cast<float>(n->duration * (n->duration > 0 ? std::max(n->loops, 1) : 1));
}

float Tween::Elapsed() const {
  const TweenNode* n = Node();
  return (n && n->startedUp) ? static_cast<float>(n->time) : 0.f;
}

}  // namespace platform::tween
