// The effect shown when coins are earned: an animation rather than particles. Play starts
// its "Score" animation state from the beginning; Stop leaves the animation to finish.
#pragma once

#include "player/fx/BaseFx.h"

namespace platform::anim {
class Animator;
}

namespace player {

class EarnCoinFx : public BaseFx {
 public:
  // Null: the animator on the object or its children.
  platform::anim::Animator* animator = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Play() override;
  void Stop() override {}

 private:
  int scoreStateHash = 0;
};

}  // namespace player
