// One pooled projectile. Launched at an enemy it homes on the enemy's position; launched
// along a direction it flies straight for lifeTimeDistance, hitting the first attacking enemy
// it comes near (or, when an enemy fired it, the camp). A hit damages the target, may set it
// burning or slowed, splashes or pushes dead bodies, then chains to the next enemy (asked of
// the mediator through OnFindNextTargetSignal) or goes back to its pool. Every kind of bullet
// is this view with other designer values.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "player/weapons/IBullet.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnDamageFxModel.h"

namespace shared {
class IHapticService;
class ISoundsService;
struct OnPlayerCampAttackedSignal;
struct SpawnDamageFxSignal;
}  // namespace shared
namespace platform::anim {
class ParticleEffect;
class TrailLine;
}  // namespace platform::anim
namespace platform::ioc {
class Injector;
}
namespace platform::physics {
class PhysicsWorld;
}
namespace data {
class CommonOptions;
class IGameModel;
}  // namespace data

namespace player {

class BulletsPool;

class BulletView : public platform::ioc::View, public IBullet {
 public:
  // Designer fields.
  platform::anim::ParticleEffect* trailFx = nullptr;
  platform::anim::TrailLine* trailRenderer = nullptr;
  shared::BulletType type = shared::BulletType::DefaultBullet;  // the pool it returns to
  float movingSpeed = 20.f;
  float appliedDamage = 10.f;  // also what the camp takes from an enemy's bullet
  float damagingDistance = 0.5f;
  glm::vec2 minMaxDamageForce{0.f, 0.f};   // push given to dead bodies
  glm::vec2 minMaxDamageRadius{0.f, 0.f};  // push radius of a bullet that does not splash
  shared::DamageEffectType damageEffect = shared::DamageEffectType::None;
  float effectAmount = 0.f;
  float effectDuration = 0.f;
  float splashRadius = 0.f;
  int targetsInSequence = 0;  // further enemies chained to after the first hit
  float sequenceTargetsRadius = 0.f;
  float lifeTimeDistance = 10.f;  // flight length in direction mode; camp hit distance
  int EnemyLayerMask = 256;       // where dead bodies are searched: the dead-enemy layer 8

  // Owned by the view; the mediator answers it with ShootToTarget or ReleaseToPool.
  platform::ioc::Signal<> OnFindNextTargetSignal;

  // By the context when the view registers, before its mediator's OnRegister.
  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;

  // IBullet.
  platform::core::GameObject& BulletObject() override { return gameObject(); }
  shared::DamageSourceType SourceType() const override { return sourceType; }
  void SetSourceType(shared::DamageSourceType value) override { sourceType = value; }
  shared::DamageEffectType DamageEffect() const override { return damageEffect; }
  float EffectAmount() const override { return effectAmount; }
  float EffectDuration() const override { return effectDuration; }
  float AppliedDamage() const override { return appliedDamage; }
  int TargetsInSequence() const override { return targetsInSequence; }
  void ShootToDirection(const glm::vec3& direction) override;
  void ShootToTarget(campaign::IEnemy* target) override;
  void SetCustomDamage(float damage) override { currentDamage = damage; }
  void Reset() override;

  void ReleaseToPool();
  // Damage per second of a shooter firing every reloadTime seconds (tower information).
  float GetDPS(float reloadTime) const;

  // Run-time state, for the mediator and tests.
  bool IsDirectionMode() const { return isDirectionMode; }
  campaign::IEnemy* Target() const { return target; }
  const std::vector<campaign::IEnemy*>& PreviousTargets() const { return previousTargets; }
  float CurrentDamage() const { return currentDamage; }
  // Where the current flight started (the last launch or chain jump).
  const glm::vec3& LaunchPosition() const { return launchPosition; }

 private:
  void UpdateTargetMode(float dt);
  void UpdateDirectionMode(float dt);
  void SetTarget(campaign::IEnemy* enemy);
  // The target while its object still exists and is in play; null once it is gone.
  campaign::IEnemy* LiveTarget() const;
  void FlyOn();
  void TargetReached();
  void Splash();
  void PushDeadBodies(float radius);
  void ChainOrRelease();
  void CampReached();
  void ClearTrail();

  // Services.
  data::IGameModel* gameModel = nullptr;
  BulletsPool* bulletsPool = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::OnPlayerCampAttackedSignal* onPlayerCampAttackedSignal = nullptr;
  shared::SpawnDamageFxSignal* spawnDamageFxSignal = nullptr;
  platform::physics::PhysicsWorld* physics = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::IHapticService* hapticManager = nullptr;

  // Run-time state.
  bool isDirectionMode = false;
  campaign::IEnemy* target = nullptr;
  // The target's component, to notice it leaving play; unused for targets that are no component.
  platform::core::WeakRef<platform::core::Component> targetComponent;
  bool targetIsComponent = false;
  shared::DamageSourceType sourceType = shared::DamageSourceType::Player;
  std::vector<campaign::IEnemy*> previousTargets;
  std::vector<campaign::IEnemy*> splashVictims;  // reused scratch
  glm::vec3 shootPosition{0.f};
  glm::vec3 launchPosition{0.f};
  float currentDamage = 0.f;
  bool nextTargetAnswered = false;
  shared::SpawnDamageFxModel damageFxModel;  // refilled for every explosion
};

}  // namespace player
