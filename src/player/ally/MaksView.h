// The ally drone: a small flyer that keeps near the soldier, fights the enemy the soldier
// would pick (the shared target choice over the soldier's enemies in range), circles it and
// fires homing bullets at its own reload rate; it has no hit points and enemies ignore it.
// MaksBrain holds the flying rule; the view feeds it every frame, turns the body and shoots.
// The drone's model (`drone`) shows only while the player owns it (MaksMediator decides).
#pragma once

#include "platform/ioc/View.h"
#include "player/ally/MaksBrain.h"
#include "shared/SharedEnums.h"
#include "shared/SpawnBulletModel.h"

namespace platform::core {
class GameObject;
}
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
class IGameModel;
}  // namespace data
namespace shared {
struct SpawnBulletSignal;
}
namespace campaign {
class IEnemy;
}

namespace player {

class IPlayer;

class MaksView : public platform::ioc::View {
 public:
  // Designer fields (the flying numbers live in the rule's settings).
  MaksBrain::Settings settings;
  float reloadTime = 0.6f;
  shared::BulletType bulletPrefab = shared::BulletType::DefaultBullet;
  shared::ShootFxType shootFx = shared::ShootFxType::PlayerShootFx;
  platform::core::GameObject* drone = nullptr;  // the model that shows and hides
  platform::core::GameObject* firePoint = nullptr;
  platform::core::GameObject* dronBody = nullptr;  // the part that turns to aim

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void Update() override;

  // Starts flying (placed at the soldier on the next frame) and shows the model.
  void Init();
  // Hides the model and stops.
  void Stop();
  bool IsFlying() const { return flying; }
  // Fires at the enemy when the reload time has passed since the last shot.
  void ProcessShoot(campaign::IEnemy* enemy);
  // The enemy the soldier would pick among his enemies in range, or null.
  campaign::IEnemy* GetEnemyToFollow() const;
  campaign::IEnemy* TargetEnemy() const { return targetEnemy; }
  const MaksBrain& Brain() const { return brain; }

 private:
  IPlayer* Player() const;

  data::IGameModel* gameModel = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::SpawnBulletSignal* spawnBulletSignal = nullptr;
  MaksBrain brain;
  bool flying = false;
  bool placed = false;
  campaign::IEnemy* targetEnemy = nullptr;
  float lastShootTime = -1e9f;
  shared::SpawnBulletModel spawnBulletModel;
};

}  // namespace player
