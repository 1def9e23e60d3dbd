// The soldier: its physics body walks where the drag says (MovementModel), it keeps the
// enemies inside its weapon range and orders the near ones to follow or attack it, turns its
// upper body to the chosen target and fires the weapon in its hand mount once aimed. It has
// hit points that regenerate, dies (the lose popup follows after a delay), respawns with a
// blinking protection, and wears its upgrade stage and back item. The per-step work runs in
// FixedUpdate; its mediator feeds it touches and signals.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ioc/View.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "player/soldier/Aiming.h"
#include "player/soldier/IPlayer.h"
#include "player/soldier/MovementModel.h"
#include "player/soldier/WalkArea.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnDamageFxModel.h"

namespace shared {
class HitpointsBar;
class ISoundsService;
class PrefabsManager;
struct SpawnBulletSignal;
struct SpawnDamageFxSignal;
}  // namespace shared
namespace platform::content {
class ContentLoader;
}
namespace platform::ioc {
class Injector;
}
namespace platform::physics {
class Rigidbody;
class SphereCollider;
}  // namespace platform::physics
namespace platform::routines {
class RoutineRunner;
}
namespace platform::render {
class MeshRenderer;
}
namespace data {
class DataManager;
class IGameModel;
class PlayerOptions;
class RemoteConfigOptions;
class WeaponInfo;
}  // namespace data
namespace progression {
class StatsHelper;
}

namespace analytics {
class EventsManager;
}

namespace player {

class AttackRangeSensor;
class IAttackRangeListener;
class IWeapon;
class PlayerCharacterAnimator;

class PlayerCharacterView : public platform::ioc::View, public IPlayer {
 public:
  static constexpr float AimingEpsilon = Aiming::AimingEpsilon;

  // Designer fields.
  platform::physics::Rigidbody* body = nullptr;  // null: the Rigidbody on this object
  PlayerCharacterAnimator* animator = nullptr;
  platform::core::GameObject* playerBody = nullptr;  // turns to aim; the weapon's forward
  platform::core::GameObject* payPoint = nullptr;
  AttackRangeSensor* triggerEventsSender = nullptr;  // on the range sphere's object
  shared::HitpointsBar* hitpointsBar = nullptr;
  platform::core::GameObject* levelObjectsContainer = nullptr;  // one child per upgrade stage
  platform::core::GameObject* attackRangeObject = nullptr;      // the visible range marker
  platform::physics::SphereCollider* attackRangeCollider = nullptr;
  std::vector<platform::render::MeshRenderer*> playerRenderers;  // hidden while blinking
  std::vector<platform::core::GameObject*> weaponParentTransforms;
  platform::core::GameObject* starterPackBackItemObject = nullptr;
  platform::core::GameObject* defaultPackBackItemObject = nullptr;
  // The map's floors: he walks on them and no further (their models' extent, from above).
  std::vector<platform::render::MeshRenderer*> walkAreas;
  // The weapon held while the selected weapon has no template of its own.
  platform::core::GameObject* defaultWeaponObject = nullptr;
  int fadingsCount = 3;
  float fadingTime = 0.15f;
  float stepPeriod = 0.2f;

  // By the context when the view registers, before its mediator's OnRegister.
  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

  // IPlayer.
  bool IsDead() const override { return isDead; }
  float CurrentSpeed() const override { return movement.CurrentSpeed(); }
  platform::core::Transform* PayPoint() const override;
  platform::core::Transform& PlayerTransform() const override { return transform(); }
  const std::vector<campaign::IEnemy*>& EnemiesInAttackRange() const override { return enemiesInAttackRange; }

  // Called by the mediator.
  void Init(IAttackRangeListener* triggerEventsListener);
  void StartAccelerationIfNeed();
  void StopMoving();
  void StopAcceleration();
  void UpdateMovingDirection(const glm::vec3& direction);
  void ResetStates();
  void ResetHitpoints();
  void ApplyDamage(float amount, campaign::IEnemy* attacker);
  void UpdateStats();
  // Puts him there at once, body and all (a respawn, a start in the last won state).
  void PlaceAt(const glm::vec3& position);
  void Respawn();
  void ProcessStateStart();
  void ProcessStateWin();
  // The range sphere's enter (no duplicate check) and exit (first occurrence).
  void AddEnemyInRange(campaign::IEnemy* enemy);
  void RemoveEnemyInRange(campaign::IEnemy* enemy);

  // State, for the mediator, the win sequence and tests.
  bool IsImmortal() const { return isImmortal; }
  float CurrentHitPoints() const { return currentHitPoints; }
  float MaxHitpoints() const { return maxHitpoints; }
  float RecoverySpeed() const { return recoverySpeed; }
  campaign::IEnemy* TargetEnemy() const { return targetEnemy; }
  IWeapon* CurrentWeapon() const;
  const data::WeaponInfo* CurrentWeaponInfo() const { return currentWeaponInfo; }
  const MovementModel& Movement() const { return movement; }
  const glm::vec3& TargetLookDirection() const { return targetLookDirection; }
  PlayerCharacterAnimator* Animator() const { return animator; }
  // Between the death and the lose popup.
  bool IsLosePopupPending() const;
  // The respawn protection's blinking is running.
  bool IsBlinking() const;

 private:
  void CheckAroundEnemies();
  void UpdateTarget(float dt);
  void TurnBodyTowards(const glm::vec3& direction, float dt);
  void ProcessShoot();
  void UpdateAnimation();
  void ProcessRecovery(float dt);
  void UpdateWeaponData();
  void CreateWeapon(const data::WeaponInfo& info);
  void UpdateWearingObjects();
  void SetHitpointsProgress(float progress);
  void SetBlinkVisible(bool visible, bool withFlag);
  void ShowLosePopup();
  void PlaySound(shared::SoundType type);
  platform::routines::Routine LosePopupDelay(float seconds);
  platform::routines::Routine Blinking(int count, float halfPeriod, bool withFlag);

  // Services.
  data::PlayerOptions* Options = nullptr;
  progression::StatsHelper* statsHelper = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  data::DataManager* dataManager = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  data::IGameModel* GameModel = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  shared::SpawnDamageFxSignal* spawnDamageFxSignal = nullptr;
  platform::content::ContentLoader* contentLoader = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  shared::ISoundsService* soundsManager = nullptr;

  // Run-time state.
  std::vector<campaign::IEnemy*> enemiesInAttackRange;
  std::vector<campaign::IEnemy*> scanScratch;  // the scan's copy: orders may change the list
  bool isDead = false;
  bool isImmortal = false;
  campaign::IEnemy* targetEnemy = nullptr;
  MovementModel movement;
  WalkArea walkArea;
  bool movementStarted = false;
  float recoverySpeed = 0;
  float maxHitpoints = 0;
  float currentHitPoints = 0;
  glm::vec3 targetLookDirection{0.f, 0.f, 1.f};
  float lastShootTime = 0;
  IWeapon* currentWeapon = nullptr;
  platform::core::WeakRef<platform::core::GameObject> currentWeaponObject;
  const data::WeaponInfo* currentWeaponInfo = nullptr;
  shared::SpawnDamageFxModel damageFxModel;  // refilled for every hit
  platform::routines::RoutineHandle losePopupRoutine{};
  platform::routines::RoutineHandle blinkingRoutine{};
  bool blinkingWithFlag = false;
  int fireThrowerSoundId = -1;
};

}  // namespace player
