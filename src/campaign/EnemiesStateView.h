// One enemy-held state of the campaign: its waves (index 0 the first-wave container, the
// others barracks), gates, flag, tower points, won-look objects and balance numbers. The
// campaign (StatesManager) reads its id, order, waves and camp rules; the save reads the same
// through IStateSaveView. Its mediator (EnemiesStateMediator) restores it from the save and
// drives the attack; this view does the scene work: marchers, gates, pop-ups, the won look.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "campaign/IEnemyState.h"
#include "data/IStateSaveView.h"
#include "platform/ioc/View.h"

namespace shared {
struct WaveStartedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::render {
class MaterialLibrary;
}
namespace platform::routines {
class RoutineRunner;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class EnemyOptions;
class StatesOptions;
}  // namespace data
namespace analytics {
class EventsManager;
}

namespace campaign {

class EnemiesPool;
class FakeEnemy;
class IEnemy;

class EnemiesStateView : public platform::ioc::View, public IEnemyState, public data::IStateSaveView {
 public:
  // Designer fields.
  std::string id;
  int order = 0;
  double campSplinePosition = 0;
  int winRewardAmount = 1000;
  bool resetProgressOnWin = false;
  float enemyHpMultiplier = 1;
  float enemySpeedMultiplier = 1;
  platform::render::MeshRenderer* stateRenderer = nullptr;
  platform::core::GameObject* stateTransform = nullptr;
  platform::render::MeshRenderer* borderRenderer = nullptr;
  StateFlag* flag = nullptr;
  platform::core::GameObject* winVirtualCamera = nullptr;
  glm::vec4 winFloorColor{1.f};
  // Alpha 0: shadows derived from winFloorColor, as every material's are unless set.
  glm::vec4 winFloorShadowColor{0.f};
  platform::core::GameObject* propsContainer = nullptr;
  std::vector<platform::core::GameObject*> attackWaveObjects;
  platform::core::GameObject* attackGates = nullptr;
  platform::core::GameObject* attackPosition = nullptr;
  platform::core::GameObject* firstWaveContainer = nullptr;
  platform::core::GameObject* attackingEnemiesContainer = nullptr;
  platform::core::GameObject* defenceEnemiesContainer = nullptr;
  bool changeCampPosition = true;
  shared::Prefabs campTowerPointType = shared::Prefabs::CampTowerPoint_Default;
  std::vector<platform::core::GameObject*> towerPoints;
  std::vector<platform::core::GameObject*> winHidingObjects;
  std::vector<platform::core::GameObject*> winShowingObjects;
  float attackRange = 0;  // first-wave marchers per second
  glm::vec2 minMaxSplineOffset{0.f};
  float gatesMovingOffsetY = 0;
  float gatesMovingTime = 0;

  // IState.
  const std::string& Id() const override { return id; }
  int Order() const override { return order; }
  shared::Prefabs CampTowerPointType() const override { return campTowerPointType; }
  const std::vector<platform::core::GameObject*>& TowerPoints() const override { return towerPoints; }
  const std::vector<platform::core::GameObject*>& WinShowingObjects() const override { return winShowingObjects; }

  // IEnemyState.
  platform::render::MeshRenderer* BorderRenderer() const override { return borderRenderer; }
  float EnemySpeedMultiplier() const override { return enemySpeedMultiplier; }
  float EnemyHpMultiplier() const override { return enemyHpMultiplier; }
  const std::vector<platform::core::GameObject*>& WaveObjects() const override { return attackWaveObjects; }
  platform::core::Transform* StatePlane() const override;
  platform::core::Transform* StateTransform() const override;
  platform::core::Transform* StateProps() const override { return stateProps; }
  glm::vec3 StatePosition() const override { return statePosition; }
  StateFlag* Flag() const override { return flag; }
  platform::core::Transform* AttackingEnemies() const override;
  platform::core::GameObject* WinVirtualCamera() const override { return winVirtualCamera; }
  double CampSplinePosition() const override { return campSplinePosition; }
  void SetCampSplinePosition(double value) override { campSplinePosition = value; }
  int WinRewardAmount() const override { return winRewardAmount; }
  bool ResetProgressOnWin() const override { return resetProgressOnWin; }
  bool ChangeCampPosition() const override { return changeCampPosition; }
  // The won look over t seconds (0: at once): floor colours and won materials, win-showing
  // objects grow in, win-hiding objects shrink away.
  void ChangeToWinFloorMaterial(float changingTime) override;
  void ShowWinObjects(float showingTime) override;
  void HideEnemyObjects(float hidingTime) override;

  // IStateSaveView.
  const std::vector<platform::core::GameObject*>& AttackWaveObjects() const override { return attackWaveObjects; }

  // Takes the state's props group: child number `order` of the container, when it has one.
  void SetStatePropsFrom(platform::core::GameObject* statesPropsContainer);

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);
  // Takes the props group from the states' options and lends the flag the tween manager.
  void Init();
  // Collects the posed guards and first-wave fakes; the fake nearest the attack position
  // marches first.
  void InitEnemies();
  // Finished waves are hidden: their barracks never join the attack.
  void SetAsPartlyDoneState(int doneWavesCount);
  // A state won in an earlier run: its won look at once, no enemy, tower points shown.
  void SetAsCapturedState();
  // The first wave (when not yet played) marches, the tower points pop up, the gates sink.
  void StartAttack();
  // Sends an enemy that gave up a chase back onto the road.
  void ProcessEnemyUnfollowPlayer(IEnemy& enemy);
  // Tower points pop up one after another.
  void SpawnTowerPoints();

  const std::vector<FakeEnemy*>& AttackingFakeEnemies() const { return attackingFakeEnemies; }
  // InitEnemies has run: the state waits untouched for its attack, and a first wave posed
  // again (the level data) must be collected again.
  bool EnemiesCollected() const { return enemiesCollected; }
  const std::vector<FakeEnemy*>& DefenceEnemies() const { return defenceEnemies; }

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;

 private:
  void RecolorFloor(platform::render::MeshRenderer& renderer, float changingTime);
  void ReplaceWonMaterials(platform::core::GameObject& root);
  glm::vec3 AttackPoint() const;

  data::EnemyOptions* enemyOptions = nullptr;
  data::StatesOptions* statesOptions = nullptr;
  EnemiesPool* enemiesPool = nullptr;
  shared::WaveStartedSignal* waveStartedSignal = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  platform::render::MaterialLibrary* materialLibrary = nullptr;

  platform::core::Transform* stateProps = nullptr;
  glm::vec3 statePosition{0.f};
  std::vector<FakeEnemy*> attackingFakeEnemies;
  std::vector<FakeEnemy*> defenceEnemies;
  bool enemiesCollected = false;
};

}  // namespace campaign
