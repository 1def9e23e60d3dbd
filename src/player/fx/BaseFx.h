// The common effect component: plays and stops its particle effect (with the child
// effects under it) and times its own end, either going back to its pool or destroying
// itself, timed on the routine runner of whoever asks for it. Designers set the main particle
// effect, whether it is a particle effect at all and how long one play lasts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "shared/IFx.h"

namespace platform::anim {
class ParticleEffect;
}

namespace player {

class BaseFx : public platform::core::Component, public shared::IFx {
 public:
  // Null: the first particle effect found on the object or its children.
  platform::anim::ParticleEffect* mainParticleSystem = nullptr;
  bool isParticleFx = true;
  float playTime = 0.3f;

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;

  platform::core::GameObject& FxObject() override { return gameObject(); }
  void Play() override;
  void Stop() override;
  // Stops the effect and forgets a pending end of play, so that a reused effect is not
  // sent back early by the timer of its previous use.
  void Reset() override;
  void PlayAndDestroyOnFinish(platform::routines::RoutineRunner& runner) override;
  void ReleaseToPoolOnFinish(FxObjectPool& pool, platform::routines::RoutineRunner& runner) override;

  // True while a return to a pool or a self-destruction is pending.
  bool HasPendingFinish() const { return finishRoutine.IsValid(); }

 private:
  platform::routines::Routine ReleaseAfterPlay(platform::core::WeakRef<FxObjectPool> pool, float seconds);
  platform::routines::Routine DestroyAfterPlay(float seconds);
  void StartFinish(platform::routines::RoutineRunner& runner, platform::routines::Routine routine);
  void CancelFinish();

  platform::routines::RoutineHandle finishRoutine;
  platform::routines::RoutineRunner* finishRunner = nullptr;  // the runner finishRoutine is on
};

}  // namespace player
