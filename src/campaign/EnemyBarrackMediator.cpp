#include "campaign/EnemyBarrackMediator.h"
#include "analytics/EventsManager.h"

#include <algorithm>

#include "campaign/EnemiesPool.h"
#include "campaign/IEnemy.h"
#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/EnemyOptions.h"
#include "data/IGameModel.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/sdk/IAnalytics.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/Signals.h"

namespace campaign {

namespace {

using platform::core::GameObject;
using platform::core::WeakRef;

// Where flag defenders take up their guard.
glm::vec3 DefencePointOf(const IEnemyState& state) {
  // The flag hands out its guard points (StateFlag::GetEnemyDefencePoint) once flags exist;
  // until then defenders gather at the state's reference point, the flag's position.
  return state.StatePosition();
}

// A freshly built enemy gets its mediator only once it is first active in the scene; its
// order waits for the end of the frame, and is dropped if it died meanwhile.
platform::routines::Routine GiveOrderAtEndOfFrame(WeakRef<GameObject> object, IEnemy* enemy, bool flagDefender,
                                                  glm::vec3 point) {
  co_await platform::routines::WaitForEndOfFrame();
  if (!object.Get() || enemy->IsDead()) co_return;
  if (flagDefender)
    enemy->StartProtectFlag(point);
  else
    enemy->StartAttackCamp(point, 0.f, 0.f, true);
}

}  // namespace

void EnemyBarrackMediator::Inject(platform::ioc::Injector& in) {
  in(prefabsManager);
  in(enemyOptions);
  in(statesManager);
  in(gameModel);
  in(enemiesPool);
  in(dataManager);
  in(startAttackSignal);
  in(enemyDeadSignal);
  in(waveEnemySpawnedSignal);
  in(waveFinishedSignal);
  in(forceWinLevelSignal);
  in(showFlagDirectionSignal);
  in(tryShowOfferPopupSignal);
  in(tweenManager);
  in(routineRunner);
  in(eventsManager);
}

void EnemyBarrackMediator::OnRegister() {
  if (!view) return;
  ListenForAttack();
  lifecycle.Listen(view->OnDisabledSignal, [this] { ProcessDisabled(); });
  // A state far from the view is switched off and on again: its barracks must still hear
  // their attack start when that state's turn comes.
  lifecycle.Listen(view->OnEnabledSignal, [this] { ListenForAttack(); });
  lifecycle.Listen(view->OnWaveClearCheckSignal, [this] { ProcessWaveCleared(); });

  const glm::vec3 position = view->transform().position();
  attackPoint = position;
  GameObject* road = enemyOptions->EnemyPath;
  if (auto* path = road ? road->GetComponent<platform::spline::SplinePath>() : nullptr)
    attackPoint = path->Project(position).position;
  else
    shared::Debugger::LogError("EnemyBarrackMediator -> No enemy path: marchers start at the barrack " +
                               view->gameObject().name);
}

void EnemyBarrackMediator::ListenForAttack() {
  connections.DisconnectAll();
  connections.Listen(startAttackSignal, [this] { JoinAttack(); });
  connections.Listen(view->OnSpawnSignal, [this](shared::EnemyType type) { SpawnEnemy(type); });
  connections.Listen(view->OnStageStartSignal, [this] { ProcessStageStart(); });
}

void EnemyBarrackMediator::OnRemove() {
  // The barrack list must never point at a view that is going away.
  LeaveBarracksList();
  attack.DisconnectAll();
  forceWin.Disconnect();
  connections.DisconnectAll();
  lifecycle.DisconnectAll();
}

IEnemyState* EnemyBarrackMediator::CurrentState() const { return statesManager->CurrentEnemyState(); }

bool EnemyBarrackMediator::IsFieldClear() const {
  // A dying enemy leaves the attacking container before its death is announced, so an empty
  // container means the last live attacker of the state has just died.
  IEnemyState* state = CurrentState();
  platform::core::Transform* container = state ? state->AttackingEnemies() : nullptr;
  return !container || container->childCount() == 0;
}

void EnemyBarrackMediator::JoinAttack() {
  // A finished wave's barrack is hidden at load, possibly before this mediator registered and
  // could hear it go: a hidden barrack never joins.
  if (joined || !view->gameObject().activeInHierarchy()) return;
  IEnemyState* state = CurrentState();
  platform::core::Transform* stateTransform = state ? state->StateTransform() : nullptr;
  if (!stateTransform || !view->transform().IsChildOf(*stateTransform)) return;

  auto& barracks = gameModel->EnemySpawningBarracks();
  barracks.push_back(view);
  std::stable_sort(barracks.begin(), barracks.end(), [](IEnemyBarrack* a, IEnemyBarrack* b) {
    return a->BarrackTransform().GetSiblingIndex() < b->BarrackTransform().GetSiblingIndex();
  });
  joined = true;
  attack.Listen(enemyDeadSignal, [this](IEnemy*) { ProcessWaveCleared(); });
  forceWin = forceWinLevelSignal->AddListener([this] { ProcessForceWin(); });

  // Only a barrack with no earlier wave still to play starts at once; the others wait for
  // the field to clear. The state may already have hidden its first-wave container while
  // that wave's marchers are on the road (it hears the attack first), so they count too.
  if (!IsFieldClear()) return;
  for (GameObject* wave : state->WaveObjects()) {
    if (!wave || !wave->activeInHierarchy()) continue;
    if (wave == &view->gameObject()) StartAttack(false);
    break;
  }
}

void EnemyBarrackMediator::StartAttack(bool allowInter) {
  if (started) return;
  started = true;
  if (gameModel->EnemySpawningBarracks().size() == 1)
    tryShowOfferPopupSignal->Dispatch(shared::ShowingOrderPopupCase::OnStartLastWave);
  attack.Listen(view->OnStagesSpawnedSignal, [this] { ProcessStagesSpawned(); });
  attack.Listen(view->OnSpawningEnd, [this] { ProcessSpawningEnd(); });
  view->StartSpawning(allowInter);
}

void EnemyBarrackMediator::ProcessStageStart() {
  const data::BarrackSpawnStage* stage = view->CurrentStage();
  if (stage && stage->IsFlagDefenders) showFlagDirectionSignal->Dispatch();
}

void EnemyBarrackMediator::SpawnEnemy(shared::EnemyType type) {
  waveEnemySpawnedSignal->Dispatch();
  IEnemy* enemy = enemiesPool->Take(type);
  if (!enemy) return;

  IEnemyState* state = CurrentState();
  platform::core::Transform& body = enemy->EnemyTransform();
  body.SetParent(state ? state->AttackingEnemies() : nullptr, true);
  const platform::core::Transform& spawnAt = view->SpawnPointTransform();
  body.SetPositionAndRotation(spawnAt.position(), spawnAt.rotation());
  const float scalingTime = enemyOptions->SpawnScalingTime;
  if (scalingTime > 0) {
    body.SetLocalScale(glm::vec3(0.f));
    tweenManager->Scale(body, 1.f, scalingTime);
  } else {
    body.SetLocalScale(glm::vec3(1.f));
  }
  GameObject& object = body.gameObject();
  object.SetActive(true);

  const data::BarrackSpawnStage* stage = view->CurrentStage();
  const bool flagDefender = stage && stage->IsFlagDefenders;
  if (enemy->IsInited()) {
    GiveOrder(*enemy, flagDefender);
    return;
  }
  const glm::vec3 point = flagDefender ? (state ? DefencePointOf(*state) : body.position())
                                       : (view->setSpawnPointAsAttack ? spawnAt.position() : attackPoint);
  routineRunner->Start(view, GiveOrderAtEndOfFrame(&object, enemy, flagDefender, point));
}

void EnemyBarrackMediator::GiveOrder(IEnemy& enemy, bool flagDefender) {
  if (flagDefender) {
    IEnemyState* state = CurrentState();
    enemy.StartProtectFlag(state ? DefencePointOf(*state) : enemy.EnemyTransform().position());
    return;
  }
  const glm::vec3 point = view->setSpawnPointAsAttack ? view->SpawnPointTransform().position() : attackPoint;
  enemy.StartAttackCamp(point, 0.f, 0.f, true);
}

void EnemyBarrackMediator::ProcessWaveCleared() {
  if (!joined || started || view->IsSpawning() || !IsFieldClear()) return;
  const auto& barracks = gameModel->EnemySpawningBarracks();
  if (barracks.empty() || barracks.front() != view) return;
  waveFinishedSignal->Dispatch();
  eventsManager->LogWaveEvent(platform::sdk::ProgressionStatus::Complete);
  StartAttack(true);
  dataManager->SaveStates(true);
}

void EnemyBarrackMediator::ProcessStagesSpawned() {
  // Leaving the list now rather than when the barrack has scaled away: a death that clears
  // the field while it hides must start the next barrack, or let the state open its flag.
  LeaveBarracksList();
  if (!IsFieldClear()) return;
  // Nothing of this wave is alive (it spawned nobody): no death will come to start the next one.
  const auto& barracks = gameModel->EnemySpawningBarracks();
  if (barracks.empty()) return;
  if (auto* next = dynamic_cast<EnemyBarrackView*>(barracks.front())) next->RequestWaveClearCheck();
}

void EnemyBarrackMediator::ProcessSpawningEnd() {
  if (!joined) return;
  joined = false;
  LeaveBarracksList();
  attack.DisconnectAll();
  forceWin.Disconnect();
  dataManager->SaveStates(true);
}

void EnemyBarrackMediator::ProcessForceWin() {
  view->StopSpawning();
  ProcessSpawningEnd();
}

void EnemyBarrackMediator::ProcessDisabled() {
  LeaveBarracksList();
  forceWin.Disconnect();
  connections.DisconnectAll();
}

void EnemyBarrackMediator::LeaveBarracksList() {
  auto& barracks = gameModel->EnemySpawningBarracks();
  std::erase(barracks, static_cast<IEnemyBarrack*>(view));
}

}  // namespace campaign
