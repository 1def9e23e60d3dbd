/*
 * Passes the attack's signals first to the progress model, then to the view that draws it. An
 * attack's start resets the model and sets the view up from it; wave starts, deaths and wave ends
 * then advance that same model. The model must change before each draw, because the view takes its
 * numbers from what it is handed.
 */
#include "campaign/WavesProgressBarMediator.h"

#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/RectTransform.h"
#include "shared/Signals.h"

namespace campaign {

void WavesProgressBarMediator::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(statesManager);
  in(waveFinishedSignal);
  in(waveEnemySpawnedSignal);
  in(startAttackSignal);
  in(waveStartedSignal);
  in(attackFinishedSignal);
  in(enemyDeadSignal);
  in(showShopPopupSignal);
  in(hideShopPopupSignal);
}

void WavesProgressBarMediator::OnRegister() {
  connections.Listen(startAttackSignal, [this] { ProcessStartAttack(); });
  connections.Listen(waveStartedSignal, [this](float delay, int count) { ProcessWaveStarted(delay, count); });
  connections.Listen(enemyDeadSignal, [this](IEnemy*) { ProcessEnemyDead(); });
  connections.Listen(waveFinishedSignal, [this] { ProcessWaveFinished(); });
  connections.Listen(attackFinishedSignal, [this] { view->FinishAttack(); });
  connections.Listen(showShopPopupSignal, [this] { view->SetShown(false); });
  connections.Listen(hideShopPopupSignal, [this] { view->SetShown(true); });
}

// The handlers capture this, so they must be disconnected before the mediator goes away.
void WavesProgressBarMediator::OnRemove() { connections.DisconnectAll(); }

void WavesProgressBarMediator::ProcessStartAttack() {
  IEnemyState* state = statesManager->CurrentEnemyState();
  if (!state) return;
  const auto& waves = state->WaveObjects();
  const data::SaveInfo* save = dataManager->SaveInfo();
  const int order = state->Order();
  const bool initFromSaves = save && order >= 0 && order < static_cast<int>(save->SavedStates.size()) &&
                             save->SavedStates[order].DoneWavesCount > 0;
  // The saved count only tells that the state is being resumed; which waves are done is read from
  // the objects, an inactive one counting as done and a null one as not. Otherwise the list stays
  // empty, so an inactive wave is not taken for a finished one.
  std::vector<bool> done;
  if (initFromSaves)
    for (const platform::core::GameObject* wave : waves) done.push_back(wave && !wave->activeSelf());
  const float width = view->pointsContainer ? view->pointsContainer->rect().width : 0.f;
  progress.Start(static_cast<int>(waves.size()), width, done);
  view->StartAttack(state->Id(), progress);
}

void WavesProgressBarMediator::ProcessWaveStarted(float startDelay, int count) {
  // The first wave has no marker and a zero delay needs no animation, so both skip the timed fill.
  // No draw follows here, as it would raise the marker to full at once.
  if (progress.WaveStarted(startDelay, count)) view->FillStagePoint(progress.CurrentStageNum(), startDelay);
  // The marker of a barrack that has started stays lit.
  progress.SetPointValue(progress.CurrentStageNum(), 1.f);
}

void WavesProgressBarMediator::ProcessEnemyDead() {
  progress.EnemyDead();
  view->Draw(progress);
}

void WavesProgressBarMediator::ProcessWaveFinished() {
  progress.WaveFinished();
  view->Draw(progress);
}

}  // namespace campaign
