/*
 * Runs the soldier's physics step and the state that steers it. FixedUpdate moves the body, gives
 * orders to enemies, aims and shoots, feeds the animator and regenerates hit points, in that
 * order, so that aiming works on a list already cleared of the dead. The list of enemies in range
 * is filled from outside and shared by the scan, the aiming and the weapon. Being dead cuts the
 * step down to the speed ramp, and being immortal holds back the attack orders. Inject has to come
 * before Init, since Init reads the stats, creates the weapon and fills the hit points. Delays and
 * blinking run as routines whose handles are kept so that they can be stopped or queried.
 */
#include "player/soldier/PlayerCharacterView.h"

#include <algorithm>

#include "analytics/EventsManager.h"
#include "campaign/EnemiesHelper.h"
#include "campaign/IEnemy.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "data/PlayerOptions.h"
#include "data/RemoteConfigOptions.h"
#include "data/WeaponInfo.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "player/soldier/AttackRangeSensor.h"
#include "player/soldier/PlayerCharacterAnimator.h"
#include "player/soldier/RotateTowards.h"
#include "player/weapons/IWeapon.h"
#include "progression/StatsHelper.h"
#include "shared/Debugger.h"
#include "shared/HitpointsBar.h"
#include "shared/IPlayerCamp.h"
#include "shared/ISoundsService.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"

namespace player {

using platform::core::GameObject;
using platform::core::Transform;

void PlayerCharacterView::Inject(platform::ioc::Injector& in) {
  in(Options);
  in(statsHelper);
  in(prefabsManager);
  in(dataManager);
  in(GameModel);
  in(remoteConfigOptions);
  in(spawnBulletSignal);
  in(spawnDamageFxSignal);
  in(contentLoader);
  in(routineRunner);
  in(eventsManager);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
  // Still to come from its service: ViewsManager (the lose popup).
}

void PlayerCharacterView::Visit(platform::content::FieldVisitor& v) {
  v.Field("body", body);
  v.Field("walkAreas", walkAreas);
  v.Field("animator", animator);
  v.Field("playerBody", playerBody);
  v.Field("payPoint", payPoint);
  v.Field("triggerEventsSender", triggerEventsSender);
  v.Field("hitpointsBar", hitpointsBar);
  v.Field("levelObjectsContainer", levelObjectsContainer);
  v.Field("attackRangeObject", attackRangeObject);
  v.Field("attackRangeCollider", attackRangeCollider);
  v.Field("playerRenderers", playerRenderers);
  v.Field("weaponParentTransforms", weaponParentTransforms);
  v.Field("starterPackBackItemObject", starterPackBackItemObject);
  v.Field("defaultPackBackItemObject", defaultPackBackItemObject);
  v.Field("defaultWeaponObject", defaultWeaponObject);
  v.Field("fadingsCount", fadingsCount);
  v.Field("fadingTime", fadingTime);
  v.Field("stepPeriod", stepPeriod);
}

void PlayerCharacterView::Start() {
  if (!body) body = gameObject().GetComponent<platform::physics::Rigidbody>();
  // The flag keeps a second Start from overwriting the direction he has taken since.
  if (!movementStarted) {
    movement.SetCurrentMovingDirection(transform().forward());
    movementStarted = true;
  }
  // Rebuilt from nothing, so a repeated Start does not add the floors twice.
  walkArea.Clear();
  for (const platform::render::MeshRenderer* floor : walkAreas) {
    if (!floor) continue;
    const platform::render::Bounds b = floor->GetBounds();
    // The height is dropped: bounds from (-5, 0, 2) to (5, 1, 12) add the rectangle from -5 to 5
    // in x and from 2 to 12 in z.
    walkArea.Add({b.min().x, b.min().z}, {b.max().x, b.max().z});
  }
}

Transform* PlayerCharacterView::PayPoint() const { return payPoint ? &payPoint->transform() : &transform(); }

// The plain weapon pointer is handed out only while the weak reference still finds its object;
// otherwise it could point into a destroyed one. Callers have to expect null.
IWeapon* PlayerCharacterView::CurrentWeapon() const { return currentWeaponObject.Get() ? currentWeapon : nullptr; }

void PlayerCharacterView::Init(IAttackRangeListener* triggerEventsListener) {
  if (triggerEventsSender) triggerEventsSender->SetListener(triggerEventsListener);
  if (Options) {
    movement.AccelerationSpeed = Options->AccelerationSpeed;
    movement.DirectionChangingSpeed = Options->DirectionChangingSpeed;
  }
  // The stats come first because ResetHitpoints copies the maximum that UpdateStats sets; in the
  // other order he would be filled to the old maximum.
  UpdateStats();
  ResetHitpoints();
  // The check on the id lets a second Init reuse the sound it already has.
  if (soundsManager && fireThrowerSoundId < 0)
    fireThrowerSoundId = soundsManager->CreateUniqueSoundId(shared::SoundType::WeaponFirethrower, &gameObject(), false);
}

// --- Movement -------------------------------------------------------------------------

void PlayerCharacterView::StartAccelerationIfNeed() {
  // The movement call stands first in the condition, so the ramp starts even without an animator;
  // the animator is touched only when the call returns true and he is alive.
  if (movement.StartAccelerationIfNeed() && !isDead && animator) animator->SetAlive();
}

void PlayerCharacterView::StopMoving() { movement.StopMoving(); }

void PlayerCharacterView::StopAcceleration() { movement.StopAcceleration(); }

void PlayerCharacterView::UpdateMovingDirection(const glm::vec3& direction) {
  movement.UpdateMovingDirection(direction);
}

// --- The physics step -----------------------------------------------------------------

void PlayerCharacterView::FixedUpdate() {
  const float dt = time().fixedDeltaTime;
  if (isDead) {
    // The speed ramp keeps its own clock; nothing else runs and the body keeps its velocity.
    movement.UpdateSpeed(dt);
    return;
  }
  // Read in each step while he lives, so a changed remote value takes effect without a new Init.
  if (remoteConfigOptions) movement.PlayerSpeedMultiplier = remoteConfigOptions->PlayerSpeedMultiplier();
  // An empty result means the model sets no velocity in this step. The body's present velocity is
  // then used, and with no walk area it is not written back at all.
  const std::optional<glm::vec3> velocity = movement.Step(dt);
  // A coast or a push is held at the map's edge as a walk is.
  if (body && (velocity || !walkArea.Empty()))
    body->SetVelocity(walkArea.Keep(transform().position(), velocity.value_or(body->velocity()), dt));
  CheckAroundEnemies();
  UpdateTarget(dt);
  UpdateAnimation();
  ProcessRecovery(dt);
}

void PlayerCharacterView::CheckAroundEnemies() {
  // Enemies that died without being removed, or that were listed twice, are dropped here before a
  // target is chosen.
  std::erase_if(enemiesInAttackRange, [](campaign::IEnemy* e) { return !e || e->IsDead(); });
  if (!Options) return;
  // An order can kill the enemy (an attack on the soldier) and change the list under us.
  scanScratch = enemiesInAttackRange;
  const glm::vec3 position = transform().position();
  for (campaign::IEnemy* enemy : scanScratch) {
    // An order given earlier in this loop may have killed an enemy that is still in the copy.
    if (enemy->IsDead()) continue;
    const float d = glm::distance(enemy->EnemyTransform().position(), position);
    // With radii of 2 and 6, an enemy at 1.5 attacks, one at 4 follows and one at 8 gets no order.
    // The comparison is strict, so exactly 2 means follow.
    if (d < Options->EnemyAttackRadius) {
      // While he is immortal, an enemy this close gets neither order: it does not attack, and the
      // follow branch is not reached.
      if (!isImmortal) enemy->AttackPlayer();
    } else if (d < Options->EnemyFollowRadius) {
      enemy->StartFollowPlayer(transform());
    }
  }
}

void PlayerCharacterView::UpdateTarget(float dt) {
  if (!enemiesInAttackRange.empty()) {
    // The choice is made afresh in each step, so the target can change while the former one is
    // still in range.
    targetEnemy = campaign::EnemiesHelper::GetClosestEnemyToAttack(enemiesInAttackRange, transform());
    // If the helper finds no one to attack, control falls through to the look direction used
    // without a target.
    if (targetEnemy) {
      const float forwardY = playerBody ? playerBody->transform().forward().y : 0.f;
      targetLookDirection =
          Aiming::LevelLookDirection(transform().position(), targetEnemy->EnemyTransform().position(), forwardY);
      TurnBodyTowards(targetLookDirection, dt);
      // Read again after the turn, so the aim test judges where he faces now and he can fire in
      // the step that brings him into line.
      const glm::vec3 forward = playerBody ? playerBody->transform().forward() : transform().forward();
      // Without a debugger object shooting is enabled.
      const bool shootingEnabled = !shared::Debugger::I || shared::Debugger::I->EnableShooting;
      if (Aiming::IsAimed(forward, targetLookDirection) && shootingEnabled) ProcessShoot();
      return;
    }
  } else {
    targetEnemy = nullptr;
    // Firing is switched off when the range is empty, not between shots, so the pose holds through
    // a reload.
    if (animator) animator->SetFiring(false);
    // The flame's loop ends with its current pass.
    if (soundsManager && fireThrowerSoundId >= 0) soundsManager->SetLoopById(fireThrowerSoundId, false);
  }
  // No target: look where the soldier walks, or keep the last look while standing.
  if (movement.CurrentSpeed() > 0.f) targetLookDirection = movement.TargetMovingDirection();
  TurnBodyTowards(targetLookDirection, dt);
}

void PlayerCharacterView::TurnBodyTowards(const glm::vec3& direction, float dt) {
  if (!playerBody || !Options) return;
  Transform& t = playerBody->transform();
  // The turn is scaled by the step's length: a speed of 10 and a step of 0.02 s pass 0.2.
  const glm::vec3 turned = Aiming::TurnTowards(t.forward(), direction, dt * Options->AimingSpeed);
  t.SetForward(turned);
}

void PlayerCharacterView::ProcessShoot() {
  IWeapon* weapon = CurrentWeapon();
  if (!weapon) return;
  // Shots are timed on the clock of the step they happen in, which is the fixed clock when called
  // from FixedUpdate.
  const float now = time().inFixedTimeStep ? time().fixedTime : time().time;
  // The comparison is strict: with a reload of 0.5 and a last shot at 10.0, he cannot fire at 10.5
  // but can at 10.52. The last shot's time survives a weapon change, so a new weapon also counts
  // its reload from there.
  if (!(weapon->ReloadTime() < now - lastShootTime)) return;
  weapon->Shoot(targetEnemy, enemiesInAttackRange);
  lastShootTime = now;
  if (animator) animator->SetFiring(true);
  if (currentWeaponInfo && currentWeaponInfo->WeaponType == shared::WeaponType::Firethrower) {
    // The flame is one sound under its own id, which lets UpdateTarget end its loop later. Other
    // weapons play a sound by type with each shot.
    if (soundsManager && fireThrowerSoundId >= 0) {
      soundsManager->SetLoopById(fireThrowerSoundId, true);
      soundsManager->PlayById(fireThrowerSoundId);
    }
  } else if (currentWeaponInfo) {
    PlaySound(currentWeaponInfo->SoundType);
  }
}

void PlayerCharacterView::UpdateAnimation() {
  if (!animator) return;
  const float max = movement.maxMovingSpeed;
  // The share of full speed, so 3 out of 6 gives 0.5; a maximum of zero gives 0 instead of a
  // division by zero.
  const float s = max > 0.f ? movement.CurrentSpeed() / max : 0.f;
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.f);
  // Blends where he moves with where he looks. Moving along x and looking along z at half speed
  // gives about (0.35, 0, 0.35); exactly opposite directions cancel out to zero.
  animator->UpdateDirection(NormalizedOrZero(NormalizedOrZero(velocity) + NormalizedOrZero(targetLookDirection)) * s);
  animator->UpdateSpeed(s);
}

void PlayerCharacterView::ProcessRecovery(float dt) {
  // At full hit points the bar is left alone.
  if (currentHitPoints >= maxHitpoints) return;
  // At 95 of 100 with a recovery of 10 per second, a step of 0.02 s gives 95.2; the clamp stops
  // the last step at the maximum.
  currentHitPoints = std::clamp(currentHitPoints + recoverySpeed * dt, 0.f, maxHitpoints);
  SetHitpointsProgress(maxHitpoints > 0.f ? currentHitPoints / maxHitpoints : 1.f);
}

// --- Enemies in range -----------------------------------------------------------------

void PlayerCharacterView::AddEnemyInRange(campaign::IEnemy* enemy) {
  if (enemy) enemiesInAttackRange.push_back(enemy);
}

void PlayerCharacterView::RemoveEnemyInRange(campaign::IEnemy* enemy) {
  // One entry goes per call, to match the one that each enter adds.
  auto it = std::find(enemiesInAttackRange.begin(), enemiesInAttackRange.end(), enemy);
  if (it != enemiesInAttackRange.end()) enemiesInAttackRange.erase(it);
  // The target is forgotten only when no other entry of the same enemy remains.
  if (targetEnemy == enemy &&
      std::find(enemiesInAttackRange.begin(), enemiesInAttackRange.end(), enemy) == enemiesInAttackRange.end())
    targetEnemy = nullptr;
}

// --- Stats, weapon and looks ----------------------------------------------------------

void PlayerCharacterView::UpdateStats() {
  float newMax = 0.f;
  if (statsHelper) {
    movement.maxMovingSpeed = statsHelper->GetCurrentPlayerStatValue(shared::PlayerStatsType::Speed);
    recoverySpeed = statsHelper->GetCurrentPlayerStatValue(shared::PlayerStatsType::Recovery);
    newMax = statsHelper->GetCurrentPlayerStatValue(shared::PlayerStatsType::HP);
  }
  // An upgrade keeps the missing amount: 30 missing stays 30 missing.
  currentHitPoints = newMax - maxHitpoints + currentHitPoints;
  maxHitpoints = newMax;
  SetHitpointsProgress(maxHitpoints > 0.f ? currentHitPoints / maxHitpoints : 1.f);
  UpdateWeaponData();
  UpdateWearingObjects();
}

void PlayerCharacterView::UpdateWeaponData() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!Options || !save) return;
  const std::string selected = save->SelectedWeaponId.value_or(std::string());
  // A weapon is built when the selection changed or the held object is gone. Otherwise the present
  // one just gets its level's stats below, which is the usual case after an upgrade.
  if (!currentWeaponInfo || selected != currentWeaponInfo->Id || !CurrentWeapon()) {
    const data::WeaponInfo* info = nullptr;
    // The search runs to the end, so of two entries with the same id the last one wins. The
    // pointer found is kept, so the options' list has to outlive its use here.
    for (const auto& w : Options->Weapons)
      if (w && w->Id == selected) info = w.get();
    // An unknown id leaves the weapon in hand as it was, with its stats and range not refreshed.
    if (!info) {
      shared::Debugger::LogError("PlayerCharacterView -> Can't find selected weapon: " + selected);
      return;
    }
    CreateWeapon(*info);
  }
  // Asked again because CreateWeapon may have ended without a weapon.
  IWeapon* weapon = CurrentWeapon();
  if (!weapon || !currentWeaponInfo) return;
  const int level = statsHelper ? statsHelper->GetSavedWeaponLevel(currentWeaponInfo->Id) : 0;
  weapon->UpdateStats(level);
  const float range = weapon->GetAttackRange(level);
  // The sensor's sphere takes the weapon's range, so a longer range also brings enemies into the
  // list sooner.
  if (attackRangeCollider) attackRangeCollider->SetRadius(range);
  // The ratio is the range at which the marker has scale 1: a range of 6 with a ratio of 3 gives
  // scale 2. The test keeps out a division by zero.
  if (attackRangeObject && Options->AttackRangeRadiusRatio > 0.f)
    attackRangeObject->transform().SetLocalScale(glm::vec3(range / Options->AttackRangeRadiusRatio));
}

void PlayerCharacterView::CreateWeapon(const data::WeaponInfo& info) {
  // The default weapon is only switched off because it is used again later; an instantiated one is
  // destroyed.
  if (GameObject* old = currentWeaponObject.Get()) {
    if (old == defaultWeaponObject)
      old->SetActive(false);
    else
      world().Destroy(*old);
  }
  // Cleared before the new weapon is built, so that a failure below leaves no weapon rather than a
  // pointer to the old one.
  currentWeapon = nullptr;
  currentWeaponObject.Reset();
  // Set even if the creation fails; UpdateWeaponData still tries again next time, because
  // CurrentWeapon() is then null.
  currentWeaponInfo = &info;

  Transform* mount = playerBody ? &playerBody->transform() : &transform();
  if (!weaponParentTransforms.empty()) {
    // The index is forced into the list: with two mounts, -1 becomes 0 and 5 becomes 1. An empty
    // slot leaves the mount chosen above.
    const size_t index =
        std::min(static_cast<size_t>(std::max(info.ParentTransformIndex, 0)), weaponParentTransforms.size() - 1);
    if (GameObject* m = weaponParentTransforms[index]) mount = &m->transform();
  }

  GameObject* object = nullptr;
  IWeapon* weapon = nullptr;
  const std::string path = shared::PrefabsManager::PathOf(info.WeaponType);
  if (prefabsManager && contentLoader && !path.empty() && contentLoader->Exists(path)) {
    object = prefabsManager->Instantiate(prefabsManager->LoadPrefab(path), mount);
    weapon = object ? object->GetComponentInChildren<IWeapon>(true) : nullptr;
    if (object && !weapon) {
      shared::Debugger::LogError("PlayerCharacterView -> Weapon template without a weapon: " + path);
      // Removed so that it does not stay on the mount while the default weapon takes its place.
      world().Destroy(*object);
      object = nullptr;
    }
  }
  // The default weapon is hidden so that he does not hold two at once.
  if (weapon && defaultWeaponObject) {
    defaultWeaponObject->SetActive(false);
  } else if (!weapon && defaultWeaponObject) {
    // No template for this weapon yet: the soldier keeps the gun he came with.
    object = defaultWeaponObject;
    object->transform().SetParent(mount, false);
    object->SetActive(true);
    weapon = object->GetComponent<IWeapon>();
  }
  if (!weapon) {
    shared::Debugger::LogError("PlayerCharacterView -> No weapon object for weapon: " + info.Id);
    return;
  }
  // The pointer and the weak reference are set together, since CurrentWeapon() relies on both
  // meaning the same weapon.
  currentWeapon = weapon;
  currentWeaponObject = object;
  weapon->Init(info, spawnBulletSignal, playerBody ? &playerBody->transform() : &transform());
}

void PlayerCharacterView::UpdateWearingObjects() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!save) return;
  if (levelObjectsContainer) {
    const auto& children = levelObjectsContainer->children();
    // Stages add up: at stage 2 the first two children are shown and the rest hidden.
    for (size_t i = 0; i < children.size(); ++i)
      children[i]->SetActive(static_cast<int>(i) < save->PlayerUpgradingStage);
  }
  // A skin, once owned, is worn for good: the flag never goes back to the default pack.
  if (!save->SelectedSkinId.empty()) {
    if (defaultPackBackItemObject) defaultPackBackItemObject->SetActive(false);
    if (starterPackBackItemObject) starterPackBackItemObject->SetActive(true);
  }
}

// --- Hit points, death and respawn ----------------------------------------------------

void PlayerCharacterView::SetHitpointsProgress(float progress) {
  if (hitpointsBar) hitpointsBar->SetProgress(progress);
}

// Clearing isDead lets the full physics step run again. Hit points are not touched, so callers
// that want them full call ResetHitpoints as well.
void PlayerCharacterView::ResetStates() {
  isDead = false;
  isImmortal = false;
  if (animator) animator->SetAlive();
}

void PlayerCharacterView::ResetHitpoints() {
  currentHitPoints = maxHitpoints;
  SetHitpointsProgress(1.f);
}

void PlayerCharacterView::ApplyDamage(float amount, campaign::IEnemy* attacker) {
  const shared::IPlayerCamp* camp = GameModel ? GameModel->PlayerCamp() : nullptr;
  // With no game model or no camp, damage still counts.
  if (!isDead && !(camp && camp->IsDestroyed())) {
    // Immortality is not tested here; it works by holding back the attack orders in
    // CheckAroundEnemies.
    currentHitPoints -= amount;
    SetHitpointsProgress(maxHitpoints > 0.f ? currentHitPoints / maxHitpoints : 0.f);
    if (currentHitPoints <= 0.f) {
      // Set at once, so later hits skip this block and the death is logged only once.
      isDead = true;
      if (animator) animator->SetDead(true);
      StopMoving();
      eventsManager->LogPlayerDie();
      routineRunner->Stop(losePopupRoutine);
      // From here IsLosePopupPending() is true, which the mediator relies on as soon as
      // ApplyDamage returns.
      losePopupRoutine = routineRunner->Start(this, LosePopupDelay(Options->DeathDelay));
      PlaySound(shared::SoundType::PlayerDeath);
    }
  }
  // The hit shows even on a dead soldier or a fallen camp.
  damageFxModel = shared::SpawnDamageFxModel(shared::PooledFxType::EnemyDamageFx,
                                             attacker ? &attacker->EnemyTransform() : &transform(), &transform(),
                                             Options->DamageHitRadius);
  // The signal carries the address of a member that the next hit overwrites, so a receiver that
  // needs the data later has to copy it.
  spawnDamageFxSignal->Dispatch(&damageFxModel);
}

platform::routines::Routine PlayerCharacterView::LosePopupDelay(float seconds) {
  // The mediator preloads the lose popup meanwhile and shows it when this delay ends.
  co_await platform::routines::WaitForSeconds(seconds);
  ShowLosePopup();
}

void PlayerCharacterView::ShowLosePopup() { shared::Debugger::Log("PlayerCharacterView -> The lose popup is due"); }

bool PlayerCharacterView::IsLosePopupPending() const { return routineRunner->IsRunning(losePopupRoutine); }

void PlayerCharacterView::PlaceAt(const glm::vec3& position) {
  if (body)
    body->MovePosition(position);
  else
    transform().SetPosition(position);
}

void PlayerCharacterView::Respawn() {
  StopMoving();
  // Has to come before isImmortal is set below, because it clears that flag.
  ResetStates();
  ResetHitpoints();
  // Without a respawn point he comes back where he died.
  if (Options && Options->RespawnPoint) PlaceAt(Options->RespawnPoint->transform().position());
  isImmortal = true;
  if (routineRunner->IsRunning(blinkingRoutine)) {
    // A respawn during the blinking starts it over from a visible soldier.
    routineRunner->Stop(blinkingRoutine);
    SetBlinkVisible(true, blinkingWithFlag);
  }
  // Read after the restart above has made him visible; during a hidden phase the item would look
  // as if it were not worn and would be left out of the blinking.
  blinkingWithFlag = starterPackBackItemObject && starterPackBackItemObject->activeSelf();
  // With a count of 3 and a time of 0.15 s, the protection lasts 3 x 2 x 0.15 = 0.9 s.
  blinkingRoutine = routineRunner->Start(this, Blinking(fadingsCount, fadingTime, blinkingWithFlag));
}

platform::routines::Routine PlayerCharacterView::Blinking(int count, float halfPeriod, bool withFlag) {
  for (int i = 0; i < count; ++i) {
    SetBlinkVisible(false, withFlag);
    co_await platform::routines::WaitForSeconds(halfPeriod);
    SetBlinkVisible(true, withFlag);
    co_await platform::routines::WaitForSeconds(halfPeriod);
  }
  // Reached only when the routine runs to its end. If it is stopped midway, the flag stays set
  // until a new run ends or ResetStates clears it.
  isImmortal = false;
}

bool PlayerCharacterView::IsBlinking() const { return routineRunner->IsRunning(blinkingRoutine); }

void PlayerCharacterView::SetBlinkVisible(bool visible, bool withFlag) {
  for (auto* r : playerRenderers)
    if (r) r->SetEnabled(visible);
  if (levelObjectsContainer) levelObjectsContainer->SetActive(visible);
  // The weapon is looked up at each change, so one swapped during the blinking follows the next
  // change.
  if (GameObject* weapon = currentWeaponObject.Get()) weapon->SetActive(visible);
  if (withFlag && starterPackBackItemObject) starterPackBackItemObject->SetActive(visible);
}

// --- State flow -----------------------------------------------------------------------

void PlayerCharacterView::ProcessStateStart() {
  if (!hitpointsBar) return;
  // Progress has to be accepted again before the refresh, so that the bar can show what changed
  // while it was ignoring updates.
  hitpointsBar->IgnoreProgress = false;
  hitpointsBar->gameObject().SetActive(true);
  hitpointsBar->RefreshProgress();
}

void PlayerCharacterView::ProcessStateWin() {
  if (!hitpointsBar) return;
  // Hit points may go on changing during the win; the hidden bar ignores them until the next state
  // starts.
  hitpointsBar->IgnoreProgress = true;
  hitpointsBar->gameObject().SetActive(false);
}

void PlayerCharacterView::PlaySound(shared::SoundType type) {
  if (soundsManager) soundsManager->PlayByType(type, &gameObject());
}

}  // namespace player
