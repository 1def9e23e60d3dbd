// The plane: an enemy that never walks the road. Sent to attack, it takes off, flies bombing
// circuits over the camp (PlaneCircuit) at a height and speed drawn from its ranges, drops a
// bomb (SpawnBulletSignal, source Enemy) each time it passes over the camp and banks along its
// flight, until the soldier or the towers shoot it down. It reports the lowest road position,
// so shooters turn to it only when no walking marcher is in range.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "campaign/BaseEnemyView.h"
#include "campaign/PlaneCircuit.h"
#include "shared/SpawnBulletModel.h"

namespace shared {
struct SpawnBulletSignal;
}

namespace campaign {

class PlaneEnemyView : public BaseEnemyView {
 public:
  // Designer fields.
  glm::vec2 minMaxFlyingSpeed{4.f, 5.f};
  glm::vec2 minMaxFlyingHeight{4.f, 5.f};
  float rotationSpeed = 2.f;  // radians per second of banking along the flight
  shared::BulletType bulletType = shared::BulletType::PlaneBomb_0;
  platform::core::GameObject* attackDirection = nullptr;  // the bomb's muzzle

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;
  void StartAttackCamp(const glm::vec3& attackPoint, float splineOffsetX, float delay, bool withInvis) override;
  void Reset() override;
  void ProcessDeath(shared::DamageSourceType sourceType) override;

  bool IsFlying() const { return flying; }
  const PlaneCircuit& Circuit() const { return circuit; }
  int BombsDropped() const { return bombsDropped; }

 private:
  void Fly(float dt);
  void DropBomb();

  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  glm::vec3 defaultPosition{0.f};
  glm::vec3 previousPosition{0.f};
  platform::tween::Sequence rotationSequence;  // stopped on death; nothing starts it
  PlaneCircuit circuit;
  float circuitTime = 0;
  bool flying = false;
  bool movingShown = false;
  glm::quat turnFrom{1.f, 0.f, 0.f, 0.f};
  int bombsDropped = 0;
  shared::SpawnBulletModel bombModel;  // refilled for every bomb
};

}  // namespace campaign
