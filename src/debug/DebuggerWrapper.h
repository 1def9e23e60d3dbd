// The debug panel's hands inside one context: carries out the cheat actions (load a state,
// win or lose the current one, coins, experience, forget the save, the banner, an offer) and
// reads the live values the panel shows. Init (from the start command) makes it the
// Debugger's target; it stops being the target when its context goes.
#pragma once

#include "shared/IDebugActions.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace platform::scenes {
class SceneManager;
}
namespace shared {
struct AddPlayerXpSignal;
struct ForceWinLevelSignal;
struct GlobalConfigHelper;
struct KillAllEnemiesSignal;
struct OnPlayerCampAttackedSignal;
struct TryShowOfferPopupSignal;
}  // namespace shared
namespace data {
class DataManager;
class RemoteConfigOptions;
}  // namespace data
namespace economy {
class CurrencyManager;
}
namespace monetisation {
class AdsManager;
}
namespace campaign {
class EnemiesPool;
}
namespace player {
class BulletsPool;
class FxPool;
}  // namespace player

namespace debug {

class DebuggerWrapper : public shared::IDebugActions {
 public:
  static constexpr int AddedCoins = 50;
  static constexpr float AddedXp = 100;

  DebuggerWrapper() = default;
  ~DebuggerWrapper() override;
  DebuggerWrapper(const DebuggerWrapper&) = delete;
  DebuggerWrapper& operator=(const DebuggerWrapper&) = delete;

  void Inject(platform::ioc::Injector& in);
  // Registers this context's wrapper with the Debugger (replacing the last context's).
  void Init();

  void LoadEnemyState(int stateNumber) override;
  void WinLevel() override;
  void LoseLevel() override;
  void Add50Coins() override;
  void Add100Xp() override;
  void DeleteSaves() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowOffer() override;

  shared::DebugValues ReadValues() const override;
  void SetTimeScale(float scale) override;

 private:
  // The game starts again from the loading scene, which rebuilds the context from the save
  // and applies the level data, as after a lost state.
  void RestartGame();

  data::DataManager* dataManager = nullptr;
  economy::CurrencyManager* currencyManager = nullptr;
  monetisation::AdsManager* adsManager = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  shared::ForceWinLevelSignal* forceWinLevelSignal = nullptr;
  shared::KillAllEnemiesSignal* killAllEnemiesSignal = nullptr;
  shared::OnPlayerCampAttackedSignal* onPlayerCampAttackedSignal = nullptr;
  shared::AddPlayerXpSignal* addPlayerXpSignal = nullptr;
  shared::TryShowOfferPopupSignal* tryShowOfferPopupSignal = nullptr;
  platform::core::World* world = nullptr;
  platform::scenes::SceneManager* sceneManager = nullptr;
  shared::GlobalConfigHelper* globalConfigHelper = nullptr;
  campaign::EnemiesPool* enemiesPool = nullptr;
  player::BulletsPool* bulletsPool = nullptr;
  player::FxPool* fxPool = nullptr;
};

}  // namespace debug
