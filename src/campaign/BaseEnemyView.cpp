/*
 * Runs one reusable enemy from spawn to corpse. A tween sequence walks it to the gate, where the
 * spline follower takes over, or to the flag it guards; in a chase Update steps it instead, and
 * starting a chase or dying kills the sequence so that two movers do not share the transform.
 * Shots and burn ticks alike go through ApplyDamage to ProcessDeath, which signals the death and
 * starts the sinking that ends in ReleaseToPool. Init comes first: it records bodies and colours,
 * then ends in Reset, which also readies a used body for its next life.
 */
#include "campaign/BaseEnemyView.h"

#include <algorithm>
#include <optional>

#include "campaign/EnemiesPool.h"
#include "campaign/FakeEnemy.h"
#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/EnemyOptions.h"
#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/HitpointsBar.h"
#include "shared/IHapticService.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace campaign {

using platform::core::GameObject;
using platform::core::Transform;
using platform::tween::Ease;
using shared::DamageEffectType;
using shared::DamageSourceType;
using shared::PooledFxType;

namespace {

// Floor for the divisor in distance / speed, so a speed of 0 gives a very long walk instead of a
// division by zero: 10 units then take 10 / 0.001 = 10000 seconds.
constexpr float kMinSpeed = 1e-3f;

const int kIsMovingHash = platform::anim::Animator::StringToHash("IsMoving");
const int kAttackHash = platform::anim::Animator::StringToHash("Attack");

// Drops the height, so that bodies turn about the vertical axis only and do not tilt towards a
// higher or lower target.
glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.f;
  return v;
}

// A direction of almost no length yields no usable rotation, as when the enemy already stands on
// its target. Callers skip the turn then.
bool IsTurn(const glm::vec3& direction) { return glm::length(direction) > 1e-4f; }

}  // namespace

void BaseEnemyView::Inject(platform::ioc::Injector& in) {
  in(enemyOptions);
  in(commonOptions);
  in(tweens);
  in(routines);
  // A scene without a campaign (tests, tools) plays enemies at their template's numbers.
  in.Optional(statesManager);
  in.Optional(enemiesPool);
  in(onPlayerCampAttackedSignal);
  in(onPlayerAttackedSignal);
  in(spawnDamageFxSignal);
  in(onEnemyUnfollowPlayerSignal);
  in(defenceEnemyAttackedSignal);
  in(showLuckyShotSignal);
  // Scenes built for tests may have neither.
  in.Optional(soundsManager);
  in.Optional(hapticManager);
}

void BaseEnemyView::Visit(platform::content::FieldVisitor& v) {
  // "type" names the component in content files, so the kind is authored as "enemyType".
  v.Field("enemyType", type);
  // The strings are the keys used in content, so a key has to stay as it is even when its field is
  // renamed.
  v.Field("hitPoints", hitPoints);
  v.Field("xpPoints", xpPoints);
  v.Field("damageAmount", damageAmount);
  v.Field("damageHitRadius", damageHitRadius);
  v.Field("rewardAmount", rewardAmount);
  v.Field("initInvisibleTime", initInvisibleTime);
  v.Field("hardDropChances", hardDropChances);
  v.Field("minMaxHardAmounts", minMaxHardAmounts);
  v.Field("attackDistance", attackDistance);
  v.Field("playerAttackDamage", playerAttackDamage);
  v.Field("minMaxMovingSpeed", minMaxMovingSpeed);
  v.Field("unfollowDistance", unfollowDistance);
  v.Field("splineFollower", splineFollower);
  v.Field("hitpointsBar", hitpointsBar);
  v.Field("animator", animator);
  v.Field("meshRenderer", meshRenderer);
  v.Field("partRenderers", partRenderers);
  v.Field("deadMaterial", deadMaterial);
  v.Field("ragdoll", ragdoll);
  v.Field("ragdollBodies", ragdollBodies);
  v.Field("ragdollColliders", ragdollColliders);
  v.Field("damageEffectContainer", damageEffectContainer);
  v.Field("coloringTime", coloringTime);
  v.Field("attackingDelay", attackingDelay);
}

// Callers must handle null: they drop the motion or effect, or, for a hit on the player and for
// death, finish at once without a sequence.
platform::tween::TweenManager* BaseEnemyView::Tweens() const {
  // Null only before the view has registered with a context.
  if (!tweens) shared::Debugger::LogError("BaseEnemyView -> No tween manager: enemies cannot move");
  return tweens;
}

Transform* BaseEnemyView::PlayerNode() const {
  GameObject* player = commonOptions ? commonOptions->PlayerObject() : nullptr;
  return player ? &player->transform() : nullptr;
}

// --- Set-up and reuse -----------------------------------------------------------------

void BaseEnemyView::Init() {
  isInited = true;
  // Lists authored in content win; the hierarchy is searched only when both are empty.
  if (ragdollBodies.empty() && ragdollColliders.empty()) CollectBodies();

  looks.clear();
  // The main renderer may be null or be listed again among the parts. Each one is recorded once,
  // with one colour per material part, and these are the colours SetFlash blends from.
  std::vector<platform::render::MeshRenderer*> renderers{meshRenderer};
  renderers.insert(renderers.end(), partRenderers.begin(), partRenderers.end());
  for (auto* r : renderers) {
    if (!r || std::any_of(looks.begin(), looks.end(), [r](const RendererLook& l) { return l.renderer == r; })) continue;
    RendererLook look{r, {}};
    for (int i = 0; i < r->partCount(); ++i) look.colors.push_back(r->material(i).color);
    looks.push_back(std::move(look));
  }
  if (meshRenderer) defaultMaterial = meshRenderer->material(0);
  defaultColor = defaultMaterial.color;

  if (splineFollower) {
    auto* path = enemyOptions && enemyOptions->EnemyPath
                     ? enemyOptions->EnemyPath->GetComponent<platform::spline::SplinePath>()
                     : nullptr;
    if (!path)
      shared::Debugger::LogError("BaseEnemyView -> EnemyOptions.EnemyPath has no spline path: " + gameObject().name);
    // Set even when null; StartAttackCamp and JoinEnemyPath both test the follower's path before
    // using it.
    splineFollower->SetPath(path);
  }
  if (enemyOptions) {
    effects.burningDamage = enemyOptions->BurningDamage;
    effects.burningDelay = enemyOptions->BurningDelay;
  }
  CreateUniqueSoundId();
  // Comes last because it works on the bodies, looks and default material gathered above.
  Reset();
}

// Bodies come from the ragdoll's parts, so without a ragdoll that list stays empty. Colliders come
// from the whole hierarchy and may include the root's own, which SetKinematic and SetLayer
// therefore pass over.
void BaseEnemyView::CollectBodies() {
  if (!ragdoll) ragdoll = gameObject().GetComponent<platform::physics::Ragdoll>();
  ragdollBodies.clear();
  if (ragdoll) {
    if (ragdoll->parts.empty()) ragdoll->CollectParts();
    ragdollBodies = ragdoll->parts;
  }
  ragdollColliders = gameObject().GetComponentsInChildren<platform::physics::Collider>(true);
}

void BaseEnemyView::CreateUniqueSoundId() {
  // Only the vehicles loop an engine sound; the others never do.
  soundId = -1;
  if (!soundsManager) return;
  switch (type) {
    case shared::EnemyType::Lvl_5:
      soundId = soundsManager->CreateUniqueSoundId(shared::SoundType::EnemyTank, &gameObject(), false);
      break;
    case shared::EnemyType::EnemiesCar_Lvl_1:
      soundId = soundsManager->CreateUniqueSoundId(shared::SoundType::EnemyHummer, &gameObject(), false);
      break;
    case shared::EnemyType::Heli:
      soundId = soundsManager->CreateUniqueSoundId(shared::SoundType::EnemyHelicopter, &gameObject(), false);
      break;
    case shared::EnemyType::Plane:
      soundId = soundsManager->CreateUniqueSoundId(shared::SoundType::EnemyPlane, &gameObject(), false);
      break;
    default:
      break;
  }
}

// Order matters in here: hit points and speed are derived after the health and effects of the last
// life are cleared, and before the follower takes over the new speed.
void BaseEnemyView::Reset() {
  if (attackSequence.IsActive()) shared::Debugger::LogError("BaseEnemyView -> Attack sequence active on reset!");
  orders.Reset();
  health.Revive();
  effects.Reset();
  playerObject.Reset();
  // A body taken again while its last burn, effect or sinking still ran would carry them
  // into its new life.
  effectSequence.Kill();
  deadSequence.Kill();
  if (routines) routines->Stop(burningRoutine);
  burningRoutine = {};

  ResetHitPointsAndSpeed();

  SetHitpointsBarVisible(false);
  if (splineFollower) {
    splineFollower->follow = false;
    splineFollower->SetEnabled(false);
    splineFollower->speed = followingSpeed;
  }

  // The limp parts go back to the pose they had when the enemy died.
  if (ragdoll) ragdoll->SetRagdollActive(false);
  ChangeMaterial(defaultMaterial);
  if (animator) animator->SetEnabled(true);
  SetLayer(EnemyLayer);
  SetKinematic();

  if (damageEffectContainer) {
    Transform* fxContainer =
        commonOptions && commonOptions->FxPoolContainer ? &commonOptions->FxPoolContainer->transform() : nullptr;
    Transform& container = damageEffectContainer->transform();
    // Each round moves a child away, so index 0 is the next one. The guard limits the rounds to
    // the count at the start, 3 marks giving at most 3, so the loop ends even if a child stays
    // where it is.
    for (int guard = container.childCount(); guard > 0 && container.childCount() > 0; --guard) {
      Transform& child = container.GetChild(0);
      child.SetParent(fxContainer, true);
      child.SetLocalPosition(glm::vec3(0.f));
    }
  }
}

// The campaign state scales the enemy's own numbers; without a state both factors are 1. Speed is
// rolled anew on each call: a range of 2 to 3 with a roll of 2.5 and a factor of 1.2 gives 3.
void BaseEnemyView::ResetHitPointsAndSpeed() {
  float hpMultiplier = 1.f;
  float speedMultiplier = 1.f;
  if (const IEnemyState* state = statesManager ? statesManager->CurrentEnemyState() : nullptr) {
    hpMultiplier = state->EnemyHpMultiplier();
    speedMultiplier = state->EnemySpeedMultiplier();
  }
  health.SetFull(hitPoints, hpMultiplier);
  followingSpeed = random().Range(minMaxMovingSpeed.x, minMaxMovingSpeed.y) * speedMultiplier;
}

void BaseEnemyView::InitFromFakeEnemy(FakeEnemy& fake) {
  transform().SetPositionAndRotation(fake.transform().position(), fake.transform().rotation());
  if (fake.Animator && animator) {
    // The pose goes on from where the stand-in was, without a jump.
    const auto state = fake.Animator->GetCurrentStateInfo();
    if (!state.name.empty() && animator->HasState(state.shortNameHash))
      animator->Play(state.shortNameHash, state.normalizedTime);
  }
  if (!fake.OverrideValues) return;
  isInitedFromFake = true;
  hitPoints = fake.HitPoints;
  xpPoints = fake.XpPoints;
  damageAmount = fake.DamageAmount;
  damageHitRadius = fake.DamageHitRadius;
  rewardAmount = fake.RewardAmount;
  hardDropChances = fake.HardDropChances;
  minMaxHardAmounts = fake.MinMaxHardAmount;
  attackDistance = fake.AttackDistance;
  playerAttackDamage = fake.PlayerAttackDamage;
  minMaxMovingSpeed = fake.MinMaxMovingSpeed;
  unfollowDistance = fake.UnfollowDistance;
  // After Init, health and speed still rest on the old numbers and must be derived again; before
  // Init, its Reset does this. The follower receives the new speed when it joins the road.
  if (isInited) ResetHitPointsAndSpeed();
}

// --- Orders ---------------------------------------------------------------------------

void BaseEnemyView::SetMoving(bool moving) {
  if (animator) animator->SetBool(kIsMovingHash, moving);
}

// Builds the whole march as one sequence: wait, walk to the gate while turning, join the road,
// turn along it. The walk lasts distance / speed, so 12 units at speed 3 take 4 seconds.
void BaseEnemyView::StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float delay, bool withInvis) {
  orders.StartAttackCamp(withInvis);
  // Sent before the tween manager is looked up, so the enemy counts as attacking even when it
  // cannot walk.
  OnAttackingStartSignal.Dispatch();

  Transform& t = transform();
  // The gate lies beside the attack point and at the enemy's own height, which keeps the walk
  // level: a point at x 10 with an offset of 2 gives x 8.
  const glm::vec3 gate(attackPoint.x - splineOffsetX, t.position().y, attackPoint.z);
  auto* tweens = Tweens();
  if (!tweens) return;
  const float lookAtTime = enemyOptions ? enemyOptions->LookAtTime : 0.f;
  const glm::vec3 toGate = gate - t.position();

  attackSequence = tweens->CreateSequence(this);
  if (delay > 0.f) attackSequence.AppendInterval(delay);
  attackSequence.AppendCallback([this] { SetMoving(true); });
  attackSequence.Append(
      tweens->Move(t, gate, glm::length(toGate) / std::max(followingSpeed, kMinSpeed)).SetEase(Ease::InSine));
  // Joined rather than appended, so the turn runs during the walk and not after it.
  if (IsTurn(Flat(toGate)))
    attackSequence.Join(
        tweens->Rotate(t, platform::core::LookRotation(Flat(toGate)), lookAtTime).SetEase(Ease::InSine));
  // The gate is captured by value, since this function has long returned when the callback runs.
  attackSequence.AppendCallback([this, gate] { JoinEnemyPath(gate); });
  // The turn onto the road: the follower faces the way it goes only once the turn is done.
  auto* path = splineFollower ? splineFollower->path() : nullptr;
  if (path) {
    // The same projection as in JoinEnemyPath, so the turn ends facing along the road at the very
    // point of joining. The follower is already moving the body while this turn runs.
    const glm::vec3 along = Flat(path->Project(glm::vec3(gate.x, 0.f, gate.z)).forward);
    if (IsTurn(along))
      attackSequence.Append(tweens->Rotate(t, platform::core::LookRotation(along), lookAtTime).SetEase(Ease::InSine));
    attackSequence.AppendCallback([this] {
      if (splineFollower) splineFollower->faceDirection = true;
    });
  }
  // Counted from the start of the sequence, delay included: with a delay of 1 and an invisible
  // time of 1.5 the enemy shows itself half a second into the walk.
  if (withInvis) attackSequence.InsertCallback(initInvisibleTime, [this] { orders.EndInvisibility(); });
}

void BaseEnemyView::JoinEnemyPath(const glm::vec3& gate) {
  if (!splineFollower) return;
  auto* path = splineFollower->path();
  if (!path) {
    shared::Debugger::LogError("BaseEnemyView -> No enemy path to join: " + gameObject().name);
    return;
  }
  const platform::spline::SplineSample sample = path->Project(glm::vec3(gate.x, 0.f, gate.z));
  // The side offset is measured across the road, so the enemy steps onto it where it stands.
  glm::vec3 right = glm::cross(glm::vec3(0.f, 1.f, 0.f), sample.forward);
  // A road running straight up or down has no sideways direction, so the world's x axis stands in
  // for it.
  right = glm::length(right) > 1e-5f ? glm::normalize(right) : glm::vec3(1.f, 0.f, 0.f);
  // On a road heading along +z, right is +x: a gate at x 4 and a road at x 1 give an offset of 3,
  // and the enemy keeps that lane.
  splineFollower->offset.x = glm::dot(Flat(gate - sample.position), right);
  splineFollower->speed = followingSpeed;
  splineFollower->faceDirection = false;
  // The place on the road is set before following is switched on, so the march does not start from
  // where an earlier life left the follower.
  splineFollower->SetStartPercent(sample.percent);
  splineFollower->SetPercent(sample.percent);
  splineFollower->follow = true;
  splineFollower->SetEnabled(true);
}

// Serves both the first walk to the flag and the return from a chase, when Update hands the stored
// point back in.
void BaseEnemyView::StartProtectFlag(const glm::vec3& point) {
  orders.StartProtectFlag(point);
  OnAttackingStartSignal.Dispatch();

  auto* tweens = Tweens();
  if (!tweens) return;
  Transform& t = transform();
  const float lookAtTime = enemyOptions ? enemyOptions->LookAtTime : 0.f;
  // The height counts here, unlike on the way to the camp: the guard goes to the exact point.
  const glm::vec3 toPoint = point - t.position();

  attackSequence = tweens->CreateSequence(this);
  attackSequence.AppendCallback([this] { SetMoving(true); });
  attackSequence.Append(
      tweens->Move(t, point, glm::length(toPoint) / std::max(followingSpeed, kMinSpeed)).SetEase(Ease::InSine));
  if (IsTurn(Flat(toPoint)))
    attackSequence.Join(
        tweens->Rotate(t, platform::core::LookRotation(Flat(toPoint)), lookAtTime).SetEase(Ease::InSine));
  // Measured from the guarded point and not from where the guard is now, because this turn begins
  // on arrival. It aims at the player's position at the time of the order.
  if (Transform* player = PlayerNode(); player && IsTurn(Flat(player->position() - point)))
    attackSequence.Append(tweens->Rotate(t, platform::core::LookRotation(Flat(player->position() - point)), lookAtTime)
                              .SetEase(Ease::InSine));
  attackSequence.AppendInterval(lookAtTime);
  attackSequence.AppendCallback([this] { SetMoving(false); });
  attackSequence.InsertCallback(initInvisibleTime, [this] { orders.EndInvisibility(); });
}

// Death is tested before the order is given, so a body's orders stay untouched; the orders
// themselves may also refuse the chase.
void BaseEnemyView::StartFollowPlayer(Transform& playerTransform) {
  // The dead follow nobody.
  if (health.IsDead() || !orders.StartFollowPlayer()) return;
  playerObject = &playerTransform.gameObject();
  // Without this the walk to the post would pull against the steps Update takes towards the
  // player.
  attackSequence.Kill();
  SetMoving(true);
}

void BaseEnemyView::Update() {
  if (orders.IsChasing() && !health.IsDead()) {
    GameObject* player = playerObject.Get();
    Transform& t = transform();
    // Stays empty when the player object is gone; KeepFollowing then has to decide without a
    // distance.
    std::optional<float> distance;
    if (player) {
      const glm::vec3 target = player->transform().position();
      // Speed times frame time keeps the pace independent of the frame rate: speed 3 over 0.02
      // seconds hands ChaseStep 0.06 units.
      t.SetPosition(EnemyOrders::ChaseStep(t.position(), target, followingSpeed * time().deltaTime));
      // Read again after the step, since facing and distance must belong to the new place.
      const glm::vec3 here = t.position();
      if (IsTurn(Flat(target - here))) t.SetForward(Flat(target - here));
      distance = glm::distance(here, target);
    }
    if (!orders.KeepFollowing(distance, attackDistance, unfollowDistance)) {
      // The guard walks back to the point it last guarded.
      playerObject.Reset();
      StartProtectFlag(orders.DefencePoint());
    }
  }
  // Stands outside the chase branch because marching and guarding enemies can be burning or slowed
  // as well.
  CheckDamageEffectFx();
}

void BaseEnemyView::AttackPlayer() {
  if (health.IsDead() || !EnemyOrders::AttacksPlayer(playerAttackDamage)) return;
  // Stops the walk, and also a hit still pending from an earlier call, so that a repeated call
  // replaces the hit instead of adding a second one.
  attackSequence.Kill();
  if (hapticManager) hapticManager->Vibrate(shared::HapticType::MediumImpact);
  SpawnDamageFx(PooledFxType::EnemyHitExplosionFx, &transform());
  if (animator) animator->SetTrigger(kAttackHash);
  // Normally runs later, from the sequence, so death is tested again: a shot may have killed the
  // enemy since the attack began.
  auto hit = [this] {
    if (health.IsDead()) return;
    onPlayerAttackedSignal->Dispatch(playerAttackDamage, this);
    // The attacker blows up with its hit, without reward.
    ProcessDeath(DamageSourceType::Camp);
  };
  auto* tweens = Tweens();
  if (!tweens) {
    hit();
    return;
  }
  attackSequence = tweens->CreateSequence(this);
  attackSequence.AppendCallback(hit);
}

// The dead check makes the camp take this enemy's damage only once. Damage goes out first, then
// the enemy dies with Camp as the source, for which the mediator pays neither experience nor
// coins.
void BaseEnemyView::ProcessPlayerBaseReached() {
  if (health.IsDead()) return;
  AttackCamp();
  ProcessDeath(DamageSourceType::Camp);
}

void BaseEnemyView::AttackCamp() {
  onPlayerCampAttackedSignal->Dispatch(damageAmount);
  SpawnDamageFx(PooledFxType::EnemyHitExplosionFx, &transform());
  if (animator) animator->SetTrigger(kAttackHash);
  if (hapticManager) hapticManager->Vibrate(shared::HapticType::MediumImpact);
}

// --- Damage and effects ---------------------------------------------------------------

void BaseEnemyView::SetHitpointsBarVisible(bool visible) {
  if (hitpointsBar) hitpointsBar->gameObject().SetActive(visible);
}

// A null position means the enemy's own. The model is one member refilled on each call and sent by
// address, so a listener has to copy whatever it needs beyond the next effect.
void BaseEnemyView::SpawnDamageFx(PooledFxType fxType, Transform* damagePosition) {
  Transform* damaged = damageEffectContainer ? &damageEffectContainer->transform() : &transform();
  damageFxModel =
      shared::SpawnDamageFxModel(fxType, damagePosition ? damagePosition : &transform(), damaged, damageHitRadius);
  spawnDamageFxSignal->Dispatch(&damageFxModel);
}

void BaseEnemyView::ApplyDamage(float amount, Transform* position, DamageSourceType sourceType) {
  if (health.IsDead() || !isActiveAndEnabled()) return;
  SetHitpointsBarVisible(true);
  const EnemyHealth::Hit hit = health.ApplyDamage(amount);
  if (hit.luckyShot) {
    showLuckyShotSignal->Dispatch();
    if (soundsManager) soundsManager->PlayByType(shared::SoundType::LuckyShot, &gameObject());
  }
  // Updated before ProcessDeath, which hides the bar, so a killing hit leaves it hidden.
  if (hitpointsBar) hitpointsBar->SetProgress(health.Progress());
  if (hit.killed) ProcessDeath(sourceType);
  // A mark still playing in the container holds back the hit effect, so quick fire does not pile
  // effects up. Without a container each hit shows one.
  if (!damageEffectContainer || damageEffectContainer->transform().childCount() == 0)
    SpawnDamageFx(PooledFxType::EnemyDamageFx, position);
  // Guards that are shot call their neighbours to the chase, even with their dying breath.
  if (!orders.IsAttackingCamp()) defenceEnemyAttackedSignal->Dispatch(this);
  StartDamageColoringAnimation();
}

void BaseEnemyView::StartDamageColoringAnimation() {
  KillDamagingSequence();
  // On a killing hit the dead material is already on; a flash would paint the recorded colours
  // over it.
  if (health.IsDead()) return;
  auto* tweens = Tweens();
  if (!tweens) return;
  // The flash starts from its present value, because stopping the old sequence does not reset it.
  // Hit again at 0.4, the enemy goes from 0.4 to white and then back to 0, each leg taking
  // coloringTime.
  auto get = [this] { return flash; };
  auto set = [this](float v) { SetFlash(v); };
  damageColoringSequence = tweens->CreateSequence(this);
  damageColoringSequence.Append(tweens->To(this, get, set, 1.f, coloringTime).SetEase(Ease::Linear));
  damageColoringSequence.Append(tweens->To(this, get, set, 0.f, coloringTime).SetEase(Ease::Linear));
}

void BaseEnemyView::KillDamagingSequence() { damageColoringSequence.Kill(); }

// 0 is the recorded colour and 1 is white: a channel of 0.2 at amount 0.5 becomes 0.6. The part
// count is checked again because a renderer may now have fewer parts than Init recorded.
void BaseEnemyView::SetFlash(float amount) {
  flash = amount;
  for (const RendererLook& look : looks)
    for (size_t i = 0; i < look.colors.size() && static_cast<int>(i) < look.renderer->partCount(); ++i)
      look.renderer->SetPartColor(static_cast<int>(i), glm::mix(look.colors[i], glm::vec4(1.f), amount));
}

void BaseEnemyView::ChangeMaterial(const platform::render::Material& material) {
  // The flash has to stop first, or its next step would paint the old colours over the new
  // material.
  KillDamagingSequence();
  flash = 0.f;
  // Compared by address, not by content: passing the member defaultMaterial itself asks for the
  // authored look, while an equal copy would go to SetMaterial.
  const bool authored = &material == &defaultMaterial;
  for (const RendererLook& look : looks) {
    if (authored)
      look.renderer->Rebuild();
    else
      look.renderer->SetMaterial(material);
  }
}

void BaseEnemyView::ApplyEffect(DamageEffectType effectType, float amount, float duration) {
  // One effect at a time: a second one while the first runs is ignored entirely.
  if (effects.IsActive()) return;
  // Tested before the effect is stored: without the sequence as its clock the effect would never
  // advance, and the check above would turn later ones away.
  auto* tweens = Tweens();
  if (!tweens) return;
  effects.Apply(effectType, amount, duration);
  // The sequence is only the effect's clock, stepping it with the tweens (it takes hold with
  // their next step); the rule says when it ends.
  effectSequence = tweens->CreateSequence(this);
  effectSequence.AppendInterval(1.f).SetLoops(-1).OnUpdate([this] { StepEffect(); });
}

void BaseEnemyView::StepEffect() {
  if (effects.Start()) ApplyEffectLogic(effects.CurrentEffect());
  if (effects.Advance(time().deltaTime)) {
    // The sequence loops without end, so it has to be killed here. The call with None then derives
    // the follower's speed afresh, now that the effect is over.
    effectSequence.Kill();
    ApplyEffectLogic(DamageEffectType::None);
  }
}

void BaseEnemyView::ApplyEffectLogic(DamageEffectType effectType) {
  switch (effectType) {
    case DamageEffectType::Burning:
      if (routines) {
        // A former burn is stopped first, so that two routines do not deal the same ticks.
        routines->Stop(burningRoutine);
        burningRoutine = routines->Start(this, BurningRoutine());
      } else {
        // With no runner there is nothing to step the burn, so its state is ended at once.
        effects.StopBurning();
      }
      break;
    case DamageEffectType::Slowing:
    case DamageEffectType::None:
      // Only the march slows down; a chase keeps its pace.
      if (splineFollower) splineFollower->speed = effects.PathSpeed(followingSpeed);
      break;
  }
}

platform::routines::Routine BaseEnemyView::BurningRoutine() {
  // The first tick lands at once, with the effect.
  for (;;) {
    if (effects.TakeBurnTick()) {
      CheckDamageEffectFx();
      // The tick may kill the enemy. The loop then goes on until the burn ends, but later ticks
      // deal nothing, as ApplyDamage turns the dead away.
      ApplyDamage(effects.burningDamage, &transform(), DamageSourceType::Tower);
    }
    if (!effects.IsBurning()) break;
    co_await platform::routines::WaitForNextFrame();
    // Advanced only after the wait, so the first pass counts no frame time.
    effects.StepBurning(time().deltaTime);
  }
  burningRoutine = {};
}

// Goes by the routine and not by the effect rule; without a runner the answer is false.
bool BaseEnemyView::IsBurning() const { return routines && routines->IsRunning(burningRoutine); }

// Called from Update and at burn ticks. Once a mark has left the container, the next call puts up
// a new one, which keeps it showing for as long as the effect lasts.
void BaseEnemyView::CheckDamageEffectFx() {
  const DamageEffectType current = effects.CurrentEffect();
  if (current == DamageEffectType::None || !damageEffectContainer) return;
  // The mark stays under the container while it plays, so one shows at a time.
  if (damageEffectContainer->transform().childCount() > 0) return;
  SpawnDamageFx(current == DamageEffectType::Slowing ? PooledFxType::EnemySlowingFx : PooledFxType::EnemyBurnFx,
                &transform());
}

// --- Death ----------------------------------------------------------------------------

void BaseEnemyView::ProcessDeath(DamageSourceType sourceType) {
  if (soundsManager)
    soundsManager->PlayByType(
        sourceType == DamageSourceType::Camp ? shared::SoundType::EnemyExplode : shared::SoundType::EnemyDeath,
        &gameObject());
  // Ends the walk or a pending hit, so that no tween moves the body while physics lets it fall.
  attackSequence.Kill();
  KillDamagingSequence();

  // SetKinematic switched the part colliders off for the living; they must be on again before the
  // parts go limp.
  for (auto* c : ragdollColliders)
    if (c) c->SetEnabled(true);
  // The body leaves the state's container, which counts only the living, and lies where it
  // fell among the pooled enemies; a hidden pool container would hide it at once, so then it
  // lies at the scene's root until the pool takes it back.
  GameObject* bodies = enemyOptions ? enemyOptions->EnemiesPool : nullptr;
  transform().SetParent(bodies && bodies->activeInHierarchy() ? &bodies->transform() : nullptr, true);
  if (ragdoll) {
    ragdoll->SetRagdollActive(true);
  } else {
    for (auto* b : ragdollBodies)
      if (b) b->SetKinematic(false);
  }

  SetHitpointsBarVisible(false);
  ChangeMaterial(deadMaterial);
  if (splineFollower) {
    splineFollower->follow = false;
    splineFollower->SetEnabled(false);
  }

  // Marked dead before the signal, so listeners see a dead enemy and further damage is refused.
  // The mediator's list and rewards are settled inside the dispatch, before the body begins to
  // sink.
  health.Die();
  OnDeadSignal.Dispatch(sourceType);
  if (animator) animator->SetEnabled(false);

  if (deadSequence.IsActive()) {
    shared::Debugger::LogError("BaseEnemyView -> DOUBLE DEATH!!");
    deadSequence.Kill();
  }
  auto* tweens = Tweens();
  if (!tweens) {
    ReleaseToPool();
    return;
  }
  const float reacting = enemyOptions ? enemyOptions->DeathPhysicsReactingTime : 0.f;
  const float delay = enemyOptions ? enemyOptions->DeathDelay : 0.f;
  const float hidingTime = enemyOptions ? enemyOptions->DeathHidingTime : 0.f;
  const float hidingHeight = enemyOptions ? enemyOptions->DeathHidingHeight : 0.f;
  deadSequence = tweens->CreateSequence(this);
  // With a reacting time of 1, a delay of 2 and a hiding time of 0.5, the layer changes at 1
  // second, the parts freeze at 3 and the body is released at 3.5.
  deadSequence.AppendInterval(reacting);
  deadSequence.AppendCallback([this] { SetLayer(DeadEnemyLayer); });
  deadSequence.AppendInterval(delay);
  // Frozen, and with the part colliders off, before it sinks; otherwise physics would work against
  // the tween.
  deadSequence.AppendCallback([this] { SetKinematic(); });
  // Relative to where the body lies: a hiding height of 1.5 takes it from y 0.2 to y -1.3.
  deadSequence.Append(tweens->MoveY(transform(), -hidingHeight, hidingTime).SetRelative(true).SetEase(Ease::Linear));
  deadSequence.AppendCallback([this] { ReleaseToPool(); });
}

void BaseEnemyView::ReleaseToPool() {
  if (isInitedFromFake) {
    // Overriding numbers belong to this one enemy: it is not reused.
    gameObject().SetActive(false);
    if (routines)
      routines->Start(this, DestroyAfter(1.f));
    else
      world().Destroy(gameObject());
    return;
  }
  if (enemiesPool) {
    enemiesPool->Return(*this);
    return;
  }
  // Without a pool service the body is parked like a pooled one.
  gameObject().SetActive(false);
  if (enemyOptions && enemyOptions->EnemiesPool) transform().SetParent(&enemyOptions->EnemiesPool->transform(), true);
}

platform::routines::Routine BaseEnemyView::DestroyAfter(float seconds) {
  co_await platform::routines::WaitForSeconds(seconds);
  world().Destroy(gameObject());
}

// Used on reset and again before sinking. Only colliders on child objects go off; one on the root
// keeps its state.
void BaseEnemyView::SetKinematic() {
  for (auto* b : ragdollBodies) {
    if (!b) continue;
    // Motion is cleared before the switch, so a part carries no speed from this fall into its next
    // release.
    b->SetVelocity(glm::vec3(0.f));
    b->SetAngularVelocity(glm::vec3(0.f));
    b->SetKinematic(true);
  }
  for (auto* c : ragdollColliders)
    if (c && &c->gameObject() != &gameObject()) c->SetEnabled(false);
}

// Only child objects with colliders change layer; the root stays on its own, in life and in death.
void BaseEnemyView::SetLayer(int layer) {
  for (auto* c : ragdollColliders)
    if (c && &c->gameObject() != &gameObject()) c->gameObject().layer = layer;
}

void BaseEnemyView::SetDrag(float drag) {
  for (auto* b : ragdollBodies)
    if (b) b->SetDrag(drag);
}

// Gives a place on the road only while the follower is enabled and has a result. Enemies still
// walking to the gate, guards and the dead yield NoSplinePosition, which callers must tell apart
// from a real percent.
double BaseEnemyView::SplinePosition() const {
  if (splineFollower && splineFollower->enabled() && splineFollower->HasResult()) return splineFollower->percent();
  return NoSplinePosition;
}

}  // namespace campaign
