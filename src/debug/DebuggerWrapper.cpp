/*
 * Connects the debug panel to one game context: Inject collects the context's services, Init
 * publishes this object as the Debugger's wrapper, and the destructor withdraws it. From then on
 * ReadValues gathers a snapshot from the pools, the ads manager, the remote options and the
 * world's clock. The cheats act through the same signals and managers, and those that change which
 * progress is played end in RestartGame.
 */
#include "debug/DebuggerWrapper.h"

#include <algorithm>
#include <limits>
#include <string>

#include "campaign/EnemiesPool.h"
#include "campaign/EnemyObjectPool.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/RemoteConfigOptions.h"
#include "economy/CurrencyManager.h"
#include "monetisation/AdsManager.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/scenes/SceneManager.h"
#include "player/fx/FxObjectPool.h"
#include "player/fx/FxPool.h"
#include "player/weapons/BulletObjectPool.h"
#include "player/weapons/BulletsPool.h"
#include "shared/Debugger.h"
#include "shared/GlobalConfigHelper.h"
#include "shared/Signals.h"

namespace debug {

namespace {

// A template because the enemy, bullet and effect tables are separate pool collections. Null pools
// count as nothing: 3 active, a null pool and 2 active give 5.
template <class Pools>
int CountActive(const Pools& pools) {
  int count = 0;
  for (const auto& [type, pool] : pools)
    if (pool) count += pool->CountActive();
  return count;
}

}  // namespace

// Cleared only if it still points here: when the next context's Init has run before this
// destructor, clearing it would cut the panel off from the new game.
DebuggerWrapper::~DebuggerWrapper() {
  // The next context registers its own; until then the panel's actions do nothing.
  if (shared::Debugger::Wrapper == this) shared::Debugger::Wrapper = nullptr;
}

// The methods below use these members without null checks, so this must run before Init makes the
// object reachable from the panel.
void DebuggerWrapper::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(currencyManager);
  in(adsManager);
  in(remoteConfigOptions);
  in(forceWinLevelSignal);
  in(killAllEnemiesSignal);
  in(onPlayerCampAttackedSignal);
  in(addPlayerXpSignal);
  in(tryShowOfferPopupSignal);
  in(world);
  in(sceneManager);
  in(globalConfigHelper);
  in(enemiesPool);
  in(bulletsPool);
  in(fxPool);
}

void DebuggerWrapper::Init() { shared::Debugger::Wrapper = this; }

// The state is set before the restart, so that the game loads again with the new choice in place.
void DebuggerWrapper::LoadEnemyState(int stateNumber) {
  dataManager->SetCurrentPlayerState(stateNumber);
  RestartGame();
}

void DebuggerWrapper::WinLevel() {
  // The barracks stop first, so that nothing spawns after the kill; the flag then opens.
  forceWinLevelSignal->Dispatch();
  killAllEnemiesSignal->Dispatch();
}

// The loss takes the path of an attack on the camp, with the largest finite float as the signal's
// value, so no finite amount of hit points exceeds it.
void DebuggerWrapper::LoseLevel() { onPlayerCampAttackedSignal->Dispatch(std::numeric_limits<float>::max()); }

void DebuggerWrapper::Add50Coins() { currencyManager->AddCurrency(shared::CurrencyType::Soft, AddedCoins, true); }

void DebuggerWrapper::Add100Xp() { addPlayerXpSignal->Dispatch(AddedXp); }

void DebuggerWrapper::DeleteSaves() {
  dataManager->DeleteSaves();
  RestartGame();
}

void DebuggerWrapper::ShowBanner() { adsManager->ShowBanner(); }

void DebuggerWrapper::HideBanner() { adsManager->HideBanner(); }

void DebuggerWrapper::ShowOffer() {
  // The offer popups hear this signal through their command; a build without them has none.
  if (tryShowOfferPopupSignal->ListenerCount() == 0)
    shared::Debugger::Log("DebuggerWrapper -> ShowOffer: no offer system is bound");
  // Sent even after the log above; with no listeners it simply reaches nobody.
  tryShowOfferPopupSignal->Dispatch(shared::ShowingOrderPopupCase::OnGameEntered);
}

// Returns a copy, so the panel can keep the values after this wrapper is gone.
shared::DebugValues DebuggerWrapper::ReadValues() const {
  shared::DebugValues v;
  v.TimeScale = world->time().timeScale;
  // Unscaled time, so the figure stays true when the game is slowed or stopped; seconds become
  // milliseconds, 0.016 giving 16.
  v.FrameTimeMs = world->time().unscaledDeltaTime * 1000.f;
  v.LiveEnemies = CountActive(enemiesPool->Pools());
  v.LiveBullets = CountActive(bulletsPool->Pools());
  // Effects live in two sets of pools, and the count is the sum of both.
  v.LiveEffects = CountActive(fxPool->DefaultFxPools()) + CountActive(fxPool->ShootFxPools());
  v.IsIntersEnabled = adsManager->IsIntersEnabled();
  v.IsIntersAllowed = adsManager->IsIntersAllowedByState();
  v.IsIntersCooldownReady = adsManager->IsIntersCooldownReady();
  v.IsConfigInitialized = remoteConfigOptions->IsRemoteReady();
  v.InterGlobalDelayTime = remoteConfigOptions->InterGlobalDelayTime();
  v.InterAfterRewardedDelayTime = remoteConfigOptions->InterAfterRewardedDelayTime();
  v.InterTimerStartState = remoteConfigOptions->InterTimerStartState();
  v.CompleteInterTimerStartState = remoteConfigOptions->CompleteInterTimerStartState();
  v.CoinsButtonShowingDelay = remoteConfigOptions->CoinsButtonShowingDelay();
  v.CoinsButtonShowingTime = remoteConfigOptions->CoinsButtonShowingTime();
  v.EnableIntersOnWaveStart = remoteConfigOptions->EnableIntersOnWaveStart();
  v.EnableIntersOnStateWinNoThanks = remoteConfigOptions->EnableIntersOnStateWinNoThanks();
  v.EnableIntersOnCampDestroyed = remoteConfigOptions->EnableIntersOnCampDestroyed();
  v.EnableIntersOnPlayerDeath = remoteConfigOptions->EnableIntersOnPlayerDeath();
  return v;
}

// Negative scales become 0, which stops scaled time. The panel's upper limit is not enforced here:
// a caller passing 15 gets 15.
void DebuggerWrapper::SetTimeScale(float scale) { world->time().timeScale = std::max(0.f, scale); }

// The active scene's name is noted before the load is requested, while that scene is still the
// active one. With no active scene the earlier name stays. The load goes to the loading scene, not
// back to the scene being left.
void DebuggerWrapper::RestartGame() {
  if (platform::core::Scene* active = sceneManager->GetActiveScene())
    globalConfigHelper->PreviousSceneName = active->name();
  sceneManager->LoadSceneAsync(std::string(campaign::StatesManager::LoadingSceneName),
                               platform::scenes::LoadSceneMode::Single);
}

}  // namespace debug
