// The campaign: the enemy-held states sorted by order, how many are won (which is also the
// index of the current target), the win and loss processing, and the two rules tower points
// ask about (which state holds an object, whether a state's points were left behind by the
// camp). One per context; Init picks the target from the save. It is also the campaign
// progress the save reads (data::ICampaignProgress).
#pragma once

#include <string_view>
#include <vector>

#include "data/ICampaignProgress.h"

namespace shared {
struct GlobalConfigHelper;
struct LevelPlayEndSignal;
struct ProcessStateWinSignal;
struct ResetPlayerProgressSignal;
struct StartStateWinEffectSignal;
struct TryShowRateUsSignal;
}  // namespace shared
namespace platform::core {
class GameObject;
class Transform;
}  // namespace platform::core
namespace platform::ioc {
class Injector;
}
namespace platform::scenes {
class SceneManager;
}
namespace data {
class DataManager;
class IGameModel;
class StatesOptions;
}  // namespace data

namespace campaign {

class EnemiesStateView;
class IEnemyState;
class IState;

class StatesManager : public data::ICampaignProgress {
 public:
  static constexpr std::string_view LoadingSceneName = "LoadingScene";

  void Inject(platform::ioc::Injector& in);

  // Sorts the states and picks the target from the saved progress.
  void Init();
  // The target: the first state not yet won, or the last one when every state is won.
  void SetCurrentEnemyState();
  // Called when the current state's flag is captured.
  void ProcessCurrentStateWin();
  // Saves and reloads the game from the loading scene, which rebuilds everything from the save.
  void ProcessCurrentStateLose();

  // The state whose object is `obj` or one of its ancestors; enemy-held states are tried
  // first, in the options' order, then the home state. Null when none holds it.
  IState* GetObjectParentState(const platform::core::Transform& obj) const;
  // Where the camp stands: home before the first win, else the last won state.
  IState* GetCurrentPlayerState() const;
  // True when the camp has left `state` behind for good, so its tower points go out of use.
  bool NeedHideTowerPointsOnState(const IState& state) const;
  // Every state the camp has stopped in, in campaign order: home, then each won state whose win
  // drove the camp into it. The camp spawned its own tower points at each and stands at the last.
  std::vector<IState*> CampStops() const;

  // Number of states won; also the index of the current target in States().
  int CurrentEnemyStateNum() const override { return currentEnemyStateNum; }
  std::string CurrentEnemyStateId() const override;
  int CurrentEnemyStateOrder() const override;
  IEnemyState* CurrentEnemyState() const { return currentEnemyState; }
  // By ascending order.
  const std::vector<IEnemyState*>& States() const { return states; }

 private:
  EnemiesStateView* FindEnemyStateByOrder(int order) const;

  data::StatesOptions* statesOptions = nullptr;
  data::IGameModel* gameModel = nullptr;
  platform::scenes::SceneManager* sceneManager = nullptr;
  shared::StartStateWinEffectSignal* startStateWinEffectSignal = nullptr;
  shared::LevelPlayEndSignal* levelPlayEndSignal = nullptr;
  shared::ProcessStateWinSignal* processLevelWinSignal = nullptr;
  shared::ResetPlayerProgressSignal* resetPlayerProgressSignal = nullptr;
  shared::TryShowRateUsSignal* tryShowRateUsSignal = nullptr;
  // The run's values that outlive the reload a lost state asks for.
  shared::GlobalConfigHelper* globalConfigHelper = nullptr;
  // The data facade needs this service back as its campaign progress: the root binds that
  // interface as an alias of this service, so the container resolves the pair.
  data::DataManager* dataManager = nullptr;

  int currentEnemyStateNum = 0;
  IEnemyState* currentEnemyState = nullptr;
  std::vector<IEnemyState*> states;
};

}  // namespace campaign
