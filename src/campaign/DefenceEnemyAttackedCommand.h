// Calls the guards around a shot enemy to the chase: every living enemy whose collider lies
// within EnemyOptions.AttackedHelpingRadius of it (on the enemy layer) starts following the
// soldier. Run by DefenceEnemyAttackedSignal, sent by an enemy hit while not marching.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace platform::physics {
class PhysicsWorld;
}
namespace data {
class CommonOptions;
class EnemyOptions;
}  // namespace data

namespace campaign {

class IEnemy;

class DefenceEnemyAttackedCommand : public platform::ioc::Command {
 public:
  static constexpr int EnemyLayer = 8;
  static constexpr unsigned EnemyLayerMask = 1u << EnemyLayer;  // 256

  IEnemy* AttackedEnemy = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  data::EnemyOptions* enemyOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  platform::physics::PhysicsWorld* physics = nullptr;
};

}  // namespace campaign
