/*
 * Plays a particle effect and ends it with a timed routine that either releases or destroys the
 * object. At most one end is pending per effect: finishRoutine holds its handle and finishRunner
 * the runner it was started on. Both kinds of end go through StartFinish, which drops an earlier
 * one first.
 */
#include "player/fx/BaseFx.h"

#include "platform/anim/ParticleEffect.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "player/fx/FxObjectPool.h"

namespace player {

using platform::routines::Routine;
using platform::routines::RoutineRunner;

void BaseFx::Visit(platform::content::FieldVisitor& v) {
  v.Field("mainParticleSystem", mainParticleSystem);
  v.Field("isParticleFx", isParticleFx);
  v.Field("playTime", playTime);
}

void BaseFx::Awake() {
  if (isParticleFx && !mainParticleSystem)
    mainParticleSystem = gameObject().GetComponentInChildren<platform::anim::ParticleEffect>(true);
}

void BaseFx::Play() {
  if (isParticleFx && mainParticleSystem) mainParticleSystem->Play(true);
}

void BaseFx::Stop() {
  if (isParticleFx && mainParticleSystem) mainParticleSystem->Stop(true);
}

void BaseFx::Reset() {
  CancelFinish();
  Stop();
}

void BaseFx::PlayAndDestroyOnFinish(RoutineRunner& runner) {
  // Play is virtual, so a subclass starts its own kind of effect and still gets the same timed
  // end.
  Play();
  StartFinish(runner, DestroyAfterPlay(playTime));
}

void BaseFx::ReleaseToPoolOnFinish(FxObjectPool& pool, RoutineRunner& runner) {
  // An effect under a hidden parent gets no timer: it stays out of the pool until someone
  // returns it.
  if (!gameObject().activeInHierarchy()) return;
  StartFinish(runner, ReleaseAfterPlay(platform::core::WeakRef<FxObjectPool>(&pool), playTime));
}

void BaseFx::StartFinish(RoutineRunner& runner, Routine routine) {
  // The new runner may differ from the earlier one, so the old routine is stopped before
  // finishRunner is overwritten.
  CancelFinish();
  finishRunner = &runner;
  finishRoutine = runner.Start(this, std::move(routine));
}

void BaseFx::CancelFinish() {
  if (!finishRoutine.IsValid()) return;
  const auto handle = finishRoutine;
  finishRoutine = {};
  finishRunner->Stop(handle);
}

Routine BaseFx::ReleaseAfterPlay(platform::core::WeakRef<FxObjectPool> pool, float seconds) {
  co_await platform::routines::WaitForSeconds(seconds);
  // Cleared before Release, because the pool resets the effect on its return, and CancelFinish
  // would otherwise try to stop the routine that is running right here.
  finishRoutine = {};
  // The pool dies with its context; the effect may outlive it in a test or while a scene unloads.
  if (FxObjectPool* p = pool.Get()) p->Release(*this);
}

Routine BaseFx::DestroyAfterPlay(float seconds) {
  co_await platform::routines::WaitForSeconds(seconds);
  finishRoutine = {};
  world().Destroy(gameObject());
}

}  // namespace player
