#include "campaign/StatesManager.h"

#include <algorithm>
#include <string>

#include "campaign/EnemiesStateView.h"
#include "campaign/PlayerStateView.h"
#include "data/DataManager.h"
#include "data/IGameModel.h"
#include "data/StatesOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Injector.h"
#include "platform/scenes/SceneManager.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/Signals.h"

namespace campaign {

namespace {
EnemiesStateView* EnemyStateOf(platform::core::GameObject* object) {
  if (!object) return nullptr;
  auto* view = object->GetComponent<EnemiesStateView>();
  if (!view) shared::Debugger::LogError("StatesManager -> No EnemiesStateView on:" + object->name);
  return view;
}
}  // namespace

void StatesManager::Inject(platform::ioc::Injector& in) {
  in(statesOptions);
  in(gameModel);
  in(sceneManager);
  in(startStateWinEffectSignal);
  in(levelPlayEndSignal);
  in(processLevelWinSignal);
  in(resetPlayerProgressSignal);
  in(tryShowRateUsSignal);
  in(globalConfigHelper);
  in(dataManager);
}

void StatesManager::Init() {
  states.clear();
  currentEnemyStateNum = 0;
  if (statesOptions) {
    for (platform::core::GameObject* object : statesOptions->EnemyStates)
      if (EnemiesStateView* view = EnemyStateOf(object)) states.push_back(view);
  }
  std::stable_sort(states.begin(), states.end(),
                   [](const IEnemyState* a, const IEnemyState* b) { return a->Order() < b->Order(); });

  // The target is the first state, by order, that its saved entry does not show as won; each
  // state restores itself from the same entry (EnemiesStateMediator), so no state won already
  // can be the target. The facade's validation made the saved list a run of won states.
  if (const data::SaveInfo* save = dataManager->SaveInfo()) {
    for (const IEnemyState* state : states) {
      const data::SavedStateInfo* saved = data::FindSavedState(save->SavedStates, state->Id());
      if (!saved || saved->DoneWavesCount < static_cast<int>(state->WaveObjects().size())) break;
      ++currentEnemyStateNum;
    }
  }
  SetCurrentEnemyState();
}

void StatesManager::SetCurrentEnemyState() {
  if (states.empty()) {
    shared::Debugger::LogError("StatesManager -> No enemy states to play");
    currentEnemyState = nullptr;
    return;
  }
  const int last = static_cast<int>(states.size()) - 1;
  currentEnemyState = states[static_cast<size_t>(std::min(currentEnemyStateNum, last))];
}

void StatesManager::ProcessCurrentStateWin() {
  levelPlayEndSignal->Dispatch();
  // A capture during a lose or win sequence changes nothing.
  if (gameModel->IsLevelLose() || gameModel->IsLevelWin()) return;
  if (!currentEnemyState) {
    shared::Debugger::LogError("StatesManager -> No current state to win");
    return;
  }
  // Everything up to the level-win signal still sees the won state as the current one.
  if (currentEnemyState->ResetProgressOnWin()) resetPlayerProgressSignal->Dispatch();
  tryShowRateUsSignal->Dispatch();
  startStateWinEffectSignal->Dispatch(currentEnemyState);
  processLevelWinSignal->Dispatch();
  ++currentEnemyStateNum;
  dataManager->SaveAll();
  SetCurrentEnemyState();
}

void StatesManager::ProcessCurrentStateLose() {
  levelPlayEndSignal->Dispatch();
  dataManager->SaveAll();
  if (platform::core::Scene* active = sceneManager->GetActiveScene())
    globalConfigHelper->PreviousSceneName = active->name();
  // Loaded alone: the main scene and its context go, and the loading flow rebuilds both from
  // the save just written.
  sceneManager->LoadSceneAsync(std::string(LoadingSceneName), platform::scenes::LoadSceneMode::Single);
}

IState* StatesManager::GetObjectParentState(const platform::core::Transform& obj) const {
  if (!statesOptions) return nullptr;
  for (platform::core::GameObject* object : statesOptions->EnemyStates) {
    if (object && obj.IsChildOf(object->transform()))
      if (auto* view = object->GetComponent<EnemiesStateView>()) return view;
  }
  platform::core::GameObject* home = statesOptions->PlayerState;
  if (home && obj.IsChildOf(home->transform())) return home->GetComponent<PlayerStateView>();
  return nullptr;
}

IState* StatesManager::GetCurrentPlayerState() const {
  if (currentEnemyStateNum == 0 || states.empty()) {
    platform::core::GameObject* home = statesOptions ? statesOptions->PlayerState : nullptr;
    return home ? home->GetComponent<PlayerStateView>() : nullptr;
  }
  const size_t won = std::min(static_cast<size_t>(currentEnemyStateNum), states.size());
  return states[won - 1];
}

std::vector<IState*> StatesManager::CampStops() const {
  std::vector<IState*> stops;
  platform::core::GameObject* home = statesOptions ? statesOptions->PlayerState : nullptr;
  if (IState* view = home ? home->GetComponent<PlayerStateView>() : nullptr) stops.push_back(view);
  const size_t won = std::min(static_cast<size_t>(std::max(currentEnemyStateNum, 0)), states.size());
  for (size_t i = 0; i < won; ++i)
    if (states[i]->ChangeCampPosition()) stops.push_back(states[i]);
  return stops;
}

EnemiesStateView* StatesManager::FindEnemyStateByOrder(int order) const {
  if (!statesOptions) return nullptr;
  for (platform::core::GameObject* object : statesOptions->EnemyStates) {
    auto* view = object ? object->GetComponent<EnemiesStateView>() : nullptr;
    if (view && view->order == order) return view;
  }
  return nullptr;
}

bool StatesManager::NeedHideTowerPointsOnState(const IState& state) const {
  const IState* camp = GetCurrentPlayerState();
  if (!camp || state.Order() >= camp->Order()) return false;
  if (auto* enemyHeld = dynamic_cast<const IEnemyState*>(camp); enemyHeld && enemyHeld->ChangeCampPosition())
    return true;
  // Walk back from the camp's state: the points stay in use only if no state won after
  // `state` carried the camp away. An order missing on the way (the home state's, say)
  // means the camp has left it.
  for (int k = camp->Order() - 1;; --k) {
    const EnemiesStateView* view = FindEnemyStateByOrder(k);
    if (!view) return true;
    if (k == state.Order()) return false;
    if (view->changeCampPosition) return true;
  }
}

}  // namespace campaign

namespace campaign {

std::string StatesManager::CurrentEnemyStateId() const { return currentEnemyState ? currentEnemyState->Id() : ""; }

int StatesManager::CurrentEnemyStateOrder() const { return currentEnemyState ? currentEnemyState->Order() : 0; }

}  // namespace campaign
