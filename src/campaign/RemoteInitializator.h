// Applies the level data to the main scene's enemy-held states while the game loads: each
// record sets its state's reward and enemy multipliers, replaces the posed first wave with
// figures built from the fake-enemy templates, and rewrites the barracks' schedules. It also
// holds back objects that must appear only once the loading scene is gone.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "shared/SharedEnums.h"

namespace platform::core {
class Scene;
}
namespace platform::ioc {
class Injector;
}
namespace data {
struct StateRemoteInfo;
}
namespace shared {
class PrefabsManager;
}

namespace campaign {

class EnemiesStateView;

class RemoteInitializator : public platform::core::Component {
 public:
  static constexpr const char* LoadingSceneName = "LoadingScene";

  std::vector<EnemiesStateView*> enemyStates;  // sorted by order
  std::vector<platform::core::GameObject*> initActivatingObjects;

  // The template loader, from the main scene's context.
  void Inject(platform::ioc::Injector& in);

  // Applies one record to the state with its Id (an unknown Id is logged and changes nothing).
  void InitRemoteStateInfo(const data::StateRemoteInfo& info);

  // The figure kind that stands in for an enemy kind: vehicles and fliers have none of their
  // own and are posed as the default infantry.
  static shared::FakeEnemyType ToFakeEnemyType(shared::EnemyType type);

  // Authoring: every enemy-held state of the scene, by order; and the posed first waves
  // cleared (they are recreated from the data).
  void CollectEnemiesStates();
  static std::vector<EnemiesStateView*> StatesByOrder(const platform::core::Scene* scene);
  void DestroyFakeEnemies();

  // True once the objects held back have been shown.
  bool InitObjectsActivated() const { return activated; }

  void Update() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void ClearFirstWave(EnemiesStateView& state);
  void PoseFirstWave(EnemiesStateView& state, const data::StateRemoteInfo& info);
  void ApplyBarracks(EnemiesStateView& state, const data::StateRemoteInfo& info);

  shared::PrefabsManager* prefabsManager = nullptr;
  bool activated = false;
};

}  // namespace campaign
