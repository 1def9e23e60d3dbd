/*
 * Plays an animator state in place of particles, while the timed ends of BaseFx stay in use. The
 * state hash is computed in Start, or in Play when that comes first; 0 means not computed yet.
 */
#include "player/fx/EarnCoinFx.h"

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace player {

void EarnCoinFx::Visit(platform::content::FieldVisitor& v) {
  BaseFx::Visit(v);
  v.Field("animator", animator);
}

void EarnCoinFx::Awake() {
  BaseFx::Awake();
  if (!animator) animator = gameObject().GetComponentInChildren<platform::anim::Animator>(true);
}

void EarnCoinFx::Start() { scoreStateHash = platform::anim::Animator::StringToHash("Score"); }

void EarnCoinFx::Play() {
  if (!animator) return;
  // Play may come before the first frame of the effect.
  if (!scoreStateHash) scoreStateHash = platform::anim::Animator::StringToHash("Score");
  animator->Play(scoreStateHash, 0.f);
}

}  // namespace player
