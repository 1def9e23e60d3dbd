/*
 * Flies the plane along a timed circuit and drops its bombs. StartAttackCamp builds the circuit
 * from the plane's current position and sets flying; Update then passes the frame's delta to Fly,
 * which advances circuitTime and reads the leg and position from the circuit. Reset and
 * ProcessDeath clear flying, so only another StartAttackCamp gets the plane moving again.
 */
#include "campaign/PlaneEnemyView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "data/CommonOptions.h"
#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace campaign {

namespace {

const int kIsMovingHash = platform::anim::Animator::StringToHash("IsMoving");

}  // namespace

void PlaneEnemyView::Inject(platform::ioc::Injector& in) {
  BaseEnemyView::Inject(in);
  in(spawnBulletSignal);
}

void PlaneEnemyView::Visit(platform::content::FieldVisitor& v) {
  BaseEnemyView::Visit(v);
  v.Field("minMaxFlyingSpeed", minMaxFlyingSpeed);
  v.Field("minMaxFlyingHeight", minMaxFlyingHeight);
  v.Field("rotationSpeed", rotationSpeed);
  v.Field("bulletType", bulletType);
  v.Field("attackDirection", attackDirection);
}

// The old circuit stays, since StartAttackCamp replaces it before flying turns true again.
void PlaneEnemyView::Reset() {
  BaseEnemyView::Reset();
  flying = false;
  movingShown = false;
  circuitTime = 0;
}

void PlaneEnemyView::StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float delay, bool) {
  // Always targetable: a plane has no cover to come out of.
  orders.StartAttackCamp(false);
  OnAttackingStartSignal.Dispatch();

  platform::core::Transform& t = transform();
  // Setting previousPosition here keeps Fly's first displacement from spanning a jump from an old
  // position.
  defaultPosition = previousPosition = t.position();
  platform::core::Random& r = random();
  const float height = r.Range(minMaxFlyingHeight.x, minMaxFlyingHeight.y);
  const float speed = r.Range(minMaxFlyingSpeed.x, minMaxFlyingSpeed.y);
  platform::core::GameObject* camp = commonOptions ? commonOptions->CampBody : nullptr;
  const glm::vec3 campPosition = camp ? camp->transform().position() : attackPoint;
  // The height comes from the draw, not from attackPoint: x 10 with offset 2 and height 4.5 gives
  // (8, 4.5, z).
  const glm::vec3 gate(attackPoint.x - splineOffsetX, height, attackPoint.z);
  circuit = PlaneCircuit(defaultPosition, campPosition, gate, height, speed, delay);
  circuitTime = 0;
  turnFrom = t.rotation();
  flying = true;
  movingShown = false;
}

void PlaneEnemyView::Update() {
  BaseEnemyView::Update();
  if (!flying || health.IsDead() || !orders.IsAttackingCamp()) return;
  Fly(time().deltaTime);
}

void PlaneEnemyView::Fly(float dt) {
  const float before = circuitTime;
  circuitTime += dt;
  // True only on the frame that crosses the bomb time: with 5, going from 4.98 to 5.01 drops, and
  // the next frame starts past it. Tested before the wrap below, which can move circuitTime back
  // under the bomb time.
  if (before < circuit.BombTime() && circuitTime >= circuit.BombTime()) DropBomb();
  // The overshoot carries over, so 12.25 in a 12-second circuit resumes at 0.25; a zero duration
  // skips fmod, which would give NaN.
  if (circuitTime >= circuit.Duration()) {
    // The next circuit starts again with its delay and its turn.
    circuitTime = circuit.Duration() > 0.f ? std::fmod(circuitTime, circuit.Duration()) : 0.f;
    turnFrom = transform().rotation();
    movingShown = false;
    if (animator) animator->SetBool(kIsMovingHash, false);
  }

  platform::core::Transform& t = transform();
  const PlaneCircuit::Leg leg = circuit.LegAt(circuitTime);
  if (leg == PlaneCircuit::Leg::Turn) {
    // A second to line up with the gate before the climb.
    const glm::vec3 toA = circuit.A() - circuit.TakeOff();
    const float turnStart = circuit.LegEnd(PlaneCircuit::Leg::Delay);
    // With the turn starting at 3 and a TurnTime of 1, time 3.25 gives a quarter of the way from
    // turnFrom.
    const float f = std::clamp((circuitTime - turnStart) / PlaneCircuit::TurnTime, 0.f, 1.f);
    if (glm::length(toA) > 1e-5f) t.SetRotation(glm::slerp(turnFrom, platform::core::LookRotation(toA), f));
  } else if (leg != PlaneCircuit::Leg::Delay && !movingShown) {
    movingShown = true;
    if (animator) animator->SetBool(kIsMovingHash, true);
  }
  t.SetPosition(circuit.PositionAt(circuitTime));

  // Banking: the nose follows the flight.
  const glm::vec3 d = t.position() - previousPosition;
  // A still frame has no direction to follow. Otherwise the turn is limited: speed 2 over 0.02
  // seconds allows 0.04 radians.
  if (glm::length(d) > 0.00001f) t.SetForward(platform::core::TurnTowards(t.forward(), d, rotationSpeed * dt));
  previousPosition = t.position();
}

void PlaneEnemyView::DropBomb() {
  platform::core::GameObject* camp = commonOptions ? commonOptions->CampBody : nullptr;
  platform::core::Transform& muzzle = attackDirection ? attackDirection->transform() : transform();
  if (camp) {
    const glm::vec3 down = camp->transform().position() - circuit.C();
    if (glm::length(down) >= 0.00001f) muzzle.SetForward(glm::normalize(down));
  }
  // The signal carries a pointer to this member, so its contents last only until the next bomb
  // refills it.
  bombModel = shared::SpawnBulletModel(bulletType, shared::ShootFxType::PlayerShootFx, nullptr, &muzzle,
                                       shared::DamageSourceType::Enemy, -1.f);
  ++bombsDropped;
  spawnBulletSignal->Dispatch(&bombModel);
}

void PlaneEnemyView::ProcessDeath(shared::DamageSourceType sourceType) {
  rotationSequence.Kill();
  flying = false;
  BaseEnemyView::ProcessDeath(sourceType);
}

}  // namespace campaign
