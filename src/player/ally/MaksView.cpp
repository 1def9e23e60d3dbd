/*
 * Runs the drone's frame: it finds the soldier, picks a target among the enemies in his range,
 * lets the brain change a copy of the pose, then writes that back to the transforms and fires if
 * told to. Init copies the designer settings into the brain and builds the bullet model, so fields
 * changed later count only from the next Init. Update does nothing until Init sets the flying
 * flag.
 */
#include "player/ally/MaksView.h"

#include "campaign/EnemiesHelper.h"
#include "campaign/IEnemy.h"
#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ioc/Injector.h"
#include "player/soldier/IPlayer.h"
#include "shared/Signals.h"

namespace player {

namespace {

// The drone's numbers, as flat fields of the view in content files.
struct SettingsFields {
  // A reference, so visiting writes straight into the view's own settings.
  MaksBrain::Settings& s;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("minMaxMovingSpeed", s.minMaxMovingSpeed);
    v.Field("accelerationSpeed", s.accelerationSpeed);
    v.Field("minMaxPlayerFollowRadius", s.minMaxPlayerFollowRadius);
    v.Field("minMaxEnemyFollowRadius", s.minMaxEnemyFollowRadius);
    v.Field("minMaxFollowRandomAngles", s.minMaxFollowRandomAngles);
    v.Field("aimingSpeed", s.aimingSpeed);
    v.Field("attackAimingSpeed", s.attackAimingSpeed);
    v.Field("minMaxIdleTime", s.minMaxIdleTime);
    v.Field("idlePossibility", s.idlePossibility);
    v.Field("AimingEpsilon", s.AimingEpsilon);
  }
};

}  // namespace

void MaksView::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(commonOptions);
  in(spawnBulletSignal);
}

void MaksView::Visit(platform::content::FieldVisitor& v) {
  SettingsFields{settings}.Visit(v);
  v.Field("reloadTime", reloadTime);
  v.Field("bulletPrefab", bulletPrefab);
  v.Field("shootFx", shootFx);
  v.Field("drone", drone);
  v.Field("firePoint", firePoint);
  v.Field("dronBody", dronBody);
}

IPlayer* MaksView::Player() const {
  platform::core::GameObject* player = commonOptions ? commonOptions->PlayerObject() : nullptr;
  return player ? player->GetComponent<IPlayer>() : nullptr;
}

void MaksView::Init() {
  brain.settings = settings;
  // Without a fire point the shot uses the view's own transform.
  spawnBulletModel =
      shared::SpawnBulletModel(bulletPrefab, shootFx, nullptr, firePoint ? &firePoint->transform() : &transform(),
                               shared::DamageSourceType::Tower);
  if (drone) drone->SetActive(true);
  flying = true;
  // A drone started again after Stop is set down at the soldier once more instead of flying in
  // from where it was left.
  placed = false;
}

void MaksView::Stop() {
  flying = false;
  // Cleared so that TargetEnemy does not go on reporting an enemy after the flight has ended.
  targetEnemy = nullptr;
  if (drone) drone->SetActive(false);
}

campaign::IEnemy* MaksView::GetEnemyToFollow() const {
  IPlayer* player = Player();
  if (!player || player->EnemiesInAttackRange().empty()) return nullptr;
  return campaign::EnemiesHelper::GetClosestEnemyToAttack(player->EnemiesInAttackRange(), player->PlayerTransform());
}

void MaksView::ProcessShoot(campaign::IEnemy* enemy) {
  const float now = time().time;
  // The comparison is strict: with a reload of 0.6, a shot at 10.0 lets the next one go only after
  // 10.6. The very low starting value of lastShootTime lets the first shot through.
  if (!(reloadTime < now - lastShootTime)) return;
  spawnBulletModel.TargetEnemy = enemy;
  // The same model is dispatched for each shot with only its target replaced, so the next shot
  // overwrites what a listener sees through this pointer.
  spawnBulletSignal->Dispatch(&spawnBulletModel);
  lastShootTime = now;
}

void MaksView::Update() {
  if (!flying) return;
  IPlayer* player = Player();
  if (!player) return;
  platform::core::Transform& t = transform();
  const glm::vec3 soldier = player->PlayerTransform().position();
  if (!placed) {
    // The soldier stands where the save put him only once the first frame is over.
    placed = true;
    // Only x and z come from the soldier; the height stays the one the drone already has.
    t.SetPosition({soldier.x, t.position().y, soldier.z});
    return;
  }
  // Looked up anew each frame, so an enemy that has left the soldier's range is dropped at once.
  targetEnemy = GetEnemyToFollow();
  glm::vec3 targetPosition(0.f);
  if (targetEnemy) targetPosition = targetEnemy->EnemyTransform().position();

  platform::core::Transform* body = dronBody ? &dronBody->transform() : nullptr;
  // Without a separate body the drone's own forward stands in, so the brain still has a direction
  // to aim and can report a shot.
  MaksBrain::Pose pose{t.position(), t.forward(), body ? body->forward() : t.forward()};
  // The soldier's height does not pull the drone down: it flies at its own.
  const glm::vec3 soldierAtHeight(soldier.x, pose.position.y, soldier.z);
  const bool fire = brain.Step(pose, soldierAtHeight, targetEnemy ? &targetPosition : nullptr, time().deltaTime,
                               time().fixedDeltaTime, random());
  t.SetPosition(pose.position);
  // A heading that points straight up or down gives no direction to face on the ground plane, so
  // the old rotation is kept.
  if (glm::length(glm::vec3(pose.forward.x, 0.f, pose.forward.z)) > 1e-4f) t.SetForward(pose.forward);
  // Comes after the drone's own turn, which would carry the body along if it hangs below the drone
  // in the hierarchy.
  if (body && glm::length(pose.bodyForward) > 1e-4f) body->SetForward(pose.bodyForward);
  if (fire && targetEnemy) ProcessShoot(targetEnemy);
}

}  // namespace player
