// The pilot's eyes: reads from the world what a player sees on the screen into a
// ScenePicture: the soldier and whether he is down, the coin counter, the camp's hit-point
// bar and pay spot, piles on the ground, the shown build and upgrade spots with their prices,
// the attack point, the open flag and the living enemies. It only reads. The lists of scene
// objects are refreshed every scanInterval seconds; positions are read every frame.
#pragma once

#include <vector>

#include "autopilot/ScenePicture.h"
#include "platform/core/Object.h"

namespace platform::core {
class Component;
class GameObject;
class World;
}  // namespace platform::core
namespace app {
class MainContextRoot;
}
namespace campaign {
class IEnemy;
class StateFlag;
}  // namespace campaign
namespace economy {
class CurrencyContainerView;
class CurrencyManager;
}  // namespace economy
namespace player {
class AttackPointView;
class BaseTowerPointView;
class PlayerCampView;
class PlayerCharacterView;
}  // namespace player

namespace autopilot {

class SceneReader {
 public:
  explicit SceneReader(platform::core::World& world) : world_(world) {}

  float scanInterval = 0.3f;  // game seconds between walks over the whole scene

  // The picture of this frame (time: the game time, to pace the scans).
  void Read(float time, ScenePicture& picture);
  // Forgets every found object; the next Read walks the scene again.
  void Rescan() { nextScan = -1; }

 private:
  struct EnemyRef {
    platform::core::WeakRef<platform::core::Component> component;
    campaign::IEnemy* enemy = nullptr;
  };
  void Scan();
  void Visit(platform::core::GameObject& object);
  economy::CurrencyManager* Wallet();

  platform::core::World& world_;
  float nextScan = -1;
  platform::core::WeakRef<app::MainContextRoot> root_;
  platform::core::WeakRef<player::PlayerCharacterView> soldier_;
  platform::core::WeakRef<player::PlayerCampView> camp_;
  std::vector<platform::core::WeakRef<economy::CurrencyContainerView>> piles;
  std::vector<platform::core::WeakRef<player::BaseTowerPointView>> towerPoints;
  std::vector<platform::core::WeakRef<player::AttackPointView>> attackPoints;
  std::vector<platform::core::WeakRef<campaign::StateFlag>> flags;
  std::vector<EnemyRef> enemies_;
};

}  // namespace autopilot
