/*
 * Passes the soldier's state to its animation controller as parameter writes, using names hashed
 * once into integers. The setters go through GetAnimator, which looks for an animator when none is
 * set and makes sure the hashes exist, so they work before Start as well as after it. While no
 * animator is found they do nothing.
 */
#include "player/soldier/PlayerCharacterAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace player {

using platform::anim::Animator;

void PlayerCharacterAnimator::Visit(platform::content::FieldVisitor& v) { v.Field("animator", animator); }

void PlayerCharacterAnimator::Start() { TakeHashes(); }

void PlayerCharacterAnimator::TakeHashes() {
  if (hashed) return;
  directionXHash = Animator::StringToHash("Direction_X");
  directionZHash = Animator::StringToHash("Direction_Z");
  speedHash = Animator::StringToHash("Speed");
  isFiringHash = Animator::StringToHash("IsFiring");
  isDeadHash = Animator::StringToHash("IsDead");
  hashed = true;
}

Animator* PlayerCharacterAnimator::GetAnimator() {
  // A failed search is not remembered: the next call looks again, and a found animator is kept.
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
  // The soldier may be told things before this component starts (its mediator registers first).
  TakeHashes();
  return animator;
}

void PlayerCharacterAnimator::SetFiring(bool isFiring) {
  if (auto* a = GetAnimator()) a->SetBool(isFiringHash, isFiring);
}

void PlayerCharacterAnimator::SetDead(bool isDead) {
  if (auto* a = GetAnimator()) a->SetBool(isDeadHash, isDead);
}

void PlayerCharacterAnimator::SetAlive() {
  if (auto* a = GetAnimator()) {
    a->SetBool(isDeadHash, false);
    // Play jumps to the state directly instead of waiting for a transition out of the death state.
    a->Play(MovingTreeState);
  }
}

void PlayerCharacterAnimator::UpdateDirection(const glm::vec3& v) {
  if (auto* a = GetAnimator()) {
    a->SetFloat(directionXHash, v.x);
    a->SetFloat(directionZHash, v.z);
  }
}

void PlayerCharacterAnimator::UpdateSpeed(float speed) {
  if (auto* a = GetAnimator()) a->SetFloat(speedHash, speed);
}

}  // namespace player
