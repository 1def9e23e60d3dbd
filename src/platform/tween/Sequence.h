// A handle to a tween sequence: a timeline of tweens, intervals and callbacks played as one.
//   auto s = tweens.CreateSequence(this);
//   s.Append(tweens.Move(t, a, 1)).Join(tweens.Rotate(t, r, 1)).AppendInterval(0.5f)
//    .AppendCallback([this] { Land(); });
// Killing the sequence kills its tweens; killing one of them lets the sequence go on.
#pragma once

#include "platform/tween/Tween.h"

namespace platform::tween {

// Append places an item after everything so far, Join at the start of the last item added,
// Insert at a given time. A tween added to a sequence is played by it (its own Pause and Play
// no longer apply). Build a sequence fully before nesting it in another.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // The chainable setters of Tween, returning the sequence (a sequence itself has no ease).
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
  Sequence& SetUnscaledTime(bool unscaled = true) { return Chain(Tween::SetUnscaledTime(unscaled)); }
  Sequence& OnComplete(std::function<void()> callback) { return Chain(Tween::OnComplete(std::move(callback))); }
  Sequence& OnUpdate(std::function<void()> callback) { return Chain(Tween::OnUpdate(std::move(callback))); }
  Sequence& OnKill(std::function<void()> callback) { return Chain(Tween::OnKill(std::move(callback))); }

 private:
  Sequence(std::shared_ptr<TweenCore> core, uint32_t index, uint32_t generation)
      : Tween(std::move(core), index, generation) {}
  Sequence& Chain(Tween&) { return *this; }
  TweenNode* SequenceNode() const;
  void Add(const Tween& tween, double at);

  friend class TweenManager;
};

}  // namespace platform::tween
