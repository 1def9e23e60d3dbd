// A tower as a tower point shows it: it grows in, collects the enemies its range sphere
// reports, keeps one as its target while it stays in range, turns its gun towards it and
// fires bullets at its reload rate. Without enemies the gun sweeps around the road's
// direction. TowerView is the plain cannon / tesla tower; FlameTowerView burns a cone.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ioc/View.h"
#include "player/towers/ITower.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnBulletModel.h"

namespace shared {
class ISoundsService;
struct SpawnBulletSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace campaign {
class IEnemy;
}
namespace data {
class EnemyOptions;
}

namespace player {

class AttackRangeSensor;
class IAttackRangeListener;

class BaseTowerView : public platform::ioc::View, public ITower {
 public:
  // Designer fields.
  platform::core::GameObject* gun = nullptr;  // the turning head
  platform::core::GameObject* firePoint = nullptr;
  AttackRangeSensor* triggerEventsSender = nullptr;
  float idleRotationAngles = 30.f;  // half-width of the sweep, degrees
  float idleRotationSpeed = 2.f;    // seconds per sweep leg
  float aimingSpeed = 3.f;          // radians per second
  float reloadTime = 1.f;
  shared::BulletType bulletPrefab = shared::BulletType::DefaultBullet;
  shared::ShootFxType shootFx = shared::ShootFxType::CannonShootFx_1;
  float AimingEpsilon = 0.1f;
  float scalingTime = 0.1f;
  float showingAnimationTime = 1.3f;
  float hidingAnimTime = 0.2f;
  // Sprite names of the tower type, shown on the point's information panel.
  std::string towerTypeIcon;
  std::string towerTypeBackIcon;

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;

  virtual void Init(IAttackRangeListener* listener);
  virtual void PlayShowingAnimation();
  void Hide() override;
  void SetCustomDamage(float damage) override { spawnBulletModel.CustomDamage = damage; }
  void InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager& prefabs) override;
  virtual void RemoveDeadEnemies();
  virtual void StartIdleAnimation();
  virtual void StopIdleAnimation();
  virtual void InitIdleRotation();
  virtual void ProcessShoot();
  // The shot sound of a cannon or tesla bullet; none for other bullets.
  static std::optional<shared::SoundType> ShotSound(shared::BulletType bullet);
  virtual float GetDPS(shared::PrefabsManager& prefabs);

  // The range sphere's enter (dead enemies and duplicates ignored) and exit.
  void AddEnemyInRange(campaign::IEnemy* enemy);
  void RemoveEnemyInRange(campaign::IEnemy* enemy);

  const std::vector<campaign::IEnemy*>& EnemiesInAttackRange() const { return enemiesInAttackRange; }
  campaign::IEnemy* TargetEnemy() const { return targetEnemy; }
  bool IsShown() const { return isShown; }
  bool IsIdleSweeping() const { return idleRunning; }
  const glm::quat& MinIdleRotation() const { return minIdleRotation; }
  const glm::quat& MaxIdleRotation() const { return maxIdleRotation; }
  const shared::SpawnBulletModel& BulletModel() const { return spawnBulletModel; }
  int ShotsFired() const { return shotsFired; }

 protected:
  void OnViewAwake() override;
  platform::core::Transform& GunTransform() const;
  float Now() const;
  // The base's per-frame step; subclasses add to it in Update.
  void TowerUpdate(float dt);

  data::EnemyOptions* enemyOptions = nullptr;
  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  std::vector<campaign::IEnemy*> enemiesInAttackRange;
  campaign::IEnemy* targetEnemy = nullptr;
  bool isShown = false;
  float lastShootTime = 0;
  glm::vec3 targetDirection{0.f, 0.f, 1.f};
  shared::SpawnBulletModel spawnBulletModel;
  int shotsFired = 0;

 private:
  void StepScaling(float dt);
  void StepIdleSweep(float dt);
  void StepTargeting(float dt);

  glm::quat minIdleRotation{1.f, 0.f, 0.f, 0.f};
  glm::quat maxIdleRotation{1.f, 0.f, 0.f, 0.f};
  // The sweep: leg 0 turns to the min side, leg 1 to the max side, from where the leg began.
  bool idleRunning = false;
  int idleLeg = 0;
  float idleLegTime = 0;
  glm::quat idleLegFrom{1.f, 0.f, 0.f, 0.f};
  // Growing in (showing) and shrinking away (hiding).
  bool showing = false;
  float showingTime = 0;
  bool hiding = false;
  float hidingTime = 0;
  float hidingFromScale = 1.f;
};

}  // namespace player
