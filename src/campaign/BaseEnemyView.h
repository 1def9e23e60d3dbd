// An enemy on the map: it marches along the enemy path to the camp, guards the flag, chases
// and throws itself at the soldier, takes damage with burning and slowing, dies as a ragdoll that
// bullets can push, sinks into the ground and goes back to its pool. The view keeps the scene's
// side (moves, turns, ragdoll, looks, animation, effects shown) and forwards the rules to
// EnemyOrders, EnemyHealth and EnemyEffects. Its numbers are designer fields of its template; its
// mediator (BaseEnemyMediator) keeps the game model's list of attackers and pays out the death.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "campaign/EnemyEffects.h"
#include "campaign/EnemyHealth.h"
#include "campaign/EnemyOrders.h"
#include "campaign/IEnemy.h"
#include "platform/core/Object.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/render/Material.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnDamageFxModel.h"

namespace shared {
class HitpointsBar;
struct DefenceEnemyAttackedSignal;
struct OnEnemyUnfollowPlayerSignal;
struct OnPlayerAttackedSignal;
struct OnPlayerCampAttackedSignal;
struct ShowLuckyShotSignal;
struct SpawnDamageFxSignal;
}  // namespace shared
namespace platform::anim {
class Animator;
}
namespace platform::ioc {
class Injector;
}
namespace platform::physics {
class Collider;
class Ragdoll;
class Rigidbody;
}  // namespace platform::physics
namespace platform::render {
class MeshRenderer;
}
namespace platform::spline {
class SplineFollower;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class CommonOptions;
class EnemyOptions;
}  // namespace data

namespace campaign {

class EnemiesPool;
class StatesManager;

class BaseEnemyView : public platform::ioc::View, public IEnemy {
 public:
  // Physics layers of living enemies (their root collider, what bullets, the camp and the
  // helping radius search) and of ragdoll parts once a dead body has settled.
  static constexpr int EnemyLayer = 8;
  static constexpr int DeadEnemyLayer = 9;
  // The lucky shot deals the largest finite float: it kills whatever it hits.
  static constexpr float LuckyShotAmount = EnemyHealth::LuckyShotAmount;
  // What SplinePosition reports off the path (below every real percent).
  static constexpr double NoSplinePosition = -3.4028234663852886e38;

  // Designer fields.
  shared::EnemyType type = shared::EnemyType::Default;
  float hitPoints = 10;  // multiplied by the current state's EnemyHpMultiplier
  float xpPoints = 0;
  float damageAmount = 0;  // to the camp when the enemy reaches it
  float damageHitRadius = 0;
  int rewardAmount = 0;  // soft coins: twice this drops on a rewarded death
  float initInvisibleTime = 0;
  float hardDropChances = 0.05f;
  glm::ivec2 minMaxHardAmounts{0, 3};  // max exclusive
  float attackDistance = 0;            // a chase never gives up within this distance
  float playerAttackDamage = 0;        // 0 or less: never throws itself at the soldier
  glm::vec2 minMaxMovingSpeed{1.f, 1.f};
  float unfollowDistance = 0;  // a chase gives up beyond this distance
  platform::spline::SplineFollower* splineFollower = nullptr;
  shared::HitpointsBar* hitpointsBar = nullptr;
  platform::anim::Animator* animator = nullptr;
  platform::render::MeshRenderer* meshRenderer = nullptr;  // the body: flashes on hits
  // The other visible parts, tinted and swapped to the dead look with the body.
  std::vector<platform::render::MeshRenderer*> partRenderers;
  platform::render::Material deadMaterial;
  // The limp body; its parts are ragdollBodies, their colliders (and the root's) ragdollColliders.
  platform::physics::Ragdoll* ragdoll = nullptr;
  std::vector<platform::physics::Rigidbody*> ragdollBodies;
  std::vector<platform::physics::Collider*> ragdollColliders;
  platform::core::GameObject* damageEffectContainer = nullptr;
  float coloringTime = 0.1f;  // each half of the hit flash
  float attackingDelay = 0.1f;

  // Outgoing signals, heard by the mediator.
  platform::ioc::Signal<> OnAttackingStartSignal;
  platform::ioc::Signal<shared::DamageSourceType> OnDeadSignal;

  // Services and signals, given by the mediator's injection (views are not made by the container).
  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;

  // IEnemy.
  bool IsDead() const override { return health.IsDead(); }
  bool IsAttacking() const override { return orders.IsAttacking(); }
  bool IsAttackingCamp() const override { return orders.IsAttackingCamp(); }
  bool IsInited() const override { return isInited; }
  bool IsInvisible() const override { return orders.IsInvisible(); }
  platform::core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override;
  void SetAsAttacker() override { orders.SetAsAttacker(); }
  void AttackPlayer() override;
  void StartFollowPlayer(platform::core::Transform& playerTransform) override;
  void StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float delay, bool withInvis) override;
  void StartProtectFlag(const glm::vec3& defencePoint) override;
  void ApplyDamage(float amount, platform::core::Transform* position, shared::DamageSourceType sourceType) override;
  void ApplyEffect(shared::DamageEffectType type, float amount, float duration) override;
  void ProcessPlayerBaseReached() override;
  void InitFromFakeEnemy(FakeEnemy& fakeEnemy) override;
  void Reset() override;

  // Once, when the mediator registers: defaults, the path, the ragdoll, then Reset.
  void Init();
  // Fills ragdollBodies and ragdollColliders from the ragdoll and the children.
  void CollectBodies();
  // Every ragdoll body still and kinematic; only the root's colliders stay enabled.
  void SetKinematic();
  void SetDrag(float drag);
  virtual void ProcessDeath(shared::DamageSourceType sourceType);

  // Read-only state for the mediator, the pool's checks and tests.
  shared::EnemyType Type() const { return type; }
  float XpPoints() const { return xpPoints; }
  int RewardAmountSoft() const { return rewardAmount; }
  float HardDropChance() const { return hardDropChances; }
  glm::ivec2 MinMaxRewardAmountHard() const { return minMaxHardAmounts; }
  float CurrentHitPoints() const { return health.CurrentHitPoints(); }
  float MaxHitPoints() const { return health.MaxHitPoints(); }
  float FollowingSpeed() const { return followingSpeed; }
  shared::DamageEffectType CurrentEffect() const { return effects.CurrentEffect(); }
  bool IsFollowingPlayer() const { return orders.IsFollowingPlayer(); }
  const glm::vec3& DefencePoint() const { return orders.DefencePoint(); }
  bool IsInitedFromFake() const { return isInitedFromFake; }
  int SoundId() const { return soundId; }
  bool IsAttackSequenceActive() const { return attackSequence.IsActive(); }
  bool IsEffectActive() const { return effects.IsActive(); }
  bool IsBurning() const;
  bool IsDeathSequenceActive() const { return deadSequence.IsActive(); }

 protected:
  void AttackCamp();
  // defaultMaterial brings back the authored look of every part.
  void ChangeMaterial(const platform::render::Material& material);
  void StartDamageColoringAnimation();
  void KillDamagingSequence();
  void SetLayer(int layer);
  // The effect's step with the tweens: it takes hold, then ends.
  void StepEffect();
  void ApplyEffectLogic(shared::DamageEffectType type);
  void CheckDamageEffectFx();
  platform::routines::Routine BurningRoutine();
  void CreateUniqueSoundId();

  // Recomputed from the designer numbers and the current state's multipliers.
  void ResetHitPointsAndSpeed();
  void SetMoving(bool moving);
  void SetHitpointsBarVisible(bool visible);
  void SpawnDamageFx(shared::PooledFxType fxType, platform::core::Transform* damagePosition);
  void JoinEnemyPath(const glm::vec3& gate);
  void ReleaseToPool();
  void SetFlash(float amount);
  platform::routines::Routine DestroyAfter(float seconds);
  platform::tween::TweenManager* Tweens() const;
  platform::core::Transform* PlayerNode() const;

  // Services.
  data::EnemyOptions* enemyOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  platform::tween::TweenManager* tweens = nullptr;
  platform::routines::RoutineRunner* routines = nullptr;
  StatesManager* statesManager = nullptr;
  EnemiesPool* enemiesPool = nullptr;
  shared::OnPlayerCampAttackedSignal* onPlayerCampAttackedSignal = nullptr;
  shared::OnPlayerAttackedSignal* onPlayerAttackedSignal = nullptr;
  shared::SpawnDamageFxSignal* spawnDamageFxSignal = nullptr;
  shared::OnEnemyUnfollowPlayerSignal* onEnemyUnfollowPlayerSignal = nullptr;
  shared::DefenceEnemyAttackedSignal* defenceEnemyAttackedSignal = nullptr;
  shared::ShowLuckyShotSignal* showLuckyShotSignal = nullptr;

  // The rules.
  EnemyOrders orders;
  EnemyHealth health;
  EnemyEffects effects;

  // Run-time state.
  bool isInited = false;
  float followingSpeed = 0;
  platform::routines::RoutineHandle burningRoutine{};
  platform::tween::Sequence attackSequence;
  platform::tween::Sequence damageColoringSequence;
  platform::tween::Sequence effectSequence;  // the running effect's clock
  platform::tween::Sequence deadSequence;
  platform::core::WeakRef<platform::core::GameObject> playerObject;  // the one it chases
  platform::render::Material defaultMaterial;
  glm::vec4 defaultColor{1.f};
  bool isInitedFromFake = false;
  int soundId = -1;
  shared::SpawnDamageFxModel damageFxModel;  // refilled for every request

 private:
  struct RendererLook {
    platform::render::MeshRenderer* renderer;
    std::vector<glm::vec4> colors;  // per part, as authored
  };
  std::vector<RendererLook> looks;
  float flash = 0;  // 0 the authored colours, 1 white
};

}  // namespace campaign
