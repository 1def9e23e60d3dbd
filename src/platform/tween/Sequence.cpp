/*
 * Turns the calls that build a sequence into items placed at a time on its timeline, which the
 * shared TweenCore holds. Each call looks the node up again and adds nothing when the handle is
 * stale or not a sequence. Append and Join differ only in the time they read from the node: its
 * duration or its lastStart.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

namespace platform::tween {

TweenNode* Sequence::SequenceNode() const {
  TweenNode* n = Node();
  return (n && n->isSequence) ? n : nullptr;
}

void Sequence::Add(const Tween& tween, double at) {
  if (!SequenceNode()) return;
  // An index has meaning only within its own core; a default-constructed tween has a null core_
  // and is refused here too.
  if (tween.core_ != core_) {
    core::Log::Error("Sequence -> the tween to add is inactive or belongs to another TweenManager");
    return;
  }
  // A negative time is moved to the start of the sequence.
  core_->AddChild(index_, tween.index_, tween.generation_, at < 0 ? 0 : at);
}

Sequence& Sequence::Append(const Tween& tween) {
  if (TweenNode* n = SequenceNode()) Add(tween, n->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (TweenNode* n = SequenceNode()) Add(tween, n->lastStart);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  Add(tween, atSeconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceNode()) core_->AddInterval(index_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenNode* n = SequenceNode()) core_->AddCallback(index_, std::move(callback), n->duration);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceNode()) core_->AddCallback(index_, std::move(callback), atSeconds < 0 ? 0 : atSeconds);
  return *this;
}

}  // namespace platform::tween
