// The player's two balances and the only operations that change them. Credits play a coin
// clink (a single coin at once, bigger credits through a paced queue of clinks), can save at
// once, and announce the new balance; the data facade reads the balances through
// data::ICurrencyBalances when it saves.
#pragma once

#include <map>

#include "data/ICurrencyBalances.h"
#include "data/SharedEnums.h"
#include "player/ICoinWallet.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace app {
class CoroutineExecutor;
struct OnCurrencyAmountUpdatedSignal;
struct OnCurrencyAddedSignal;
}  // namespace app
namespace data {
class DataManager;
class ISoundsService;
class PlayerOptions;
}  // namespace data

namespace economy {

class CurrencyManager : public data::ICurrencyBalances, public player::ICoinWallet {
 public:
  void Inject(platform::ioc::Injector& in);

  // What the camp and tower points pay from.
  int SoftBalance() const override { return GetCurrency(data::CurrencyType::Soft); }
  void RemoveSoft(int amount) override { RemoveCurrency(data::CurrencyType::Soft, amount); }

  // Balances from the save (soft only once the tutorial pile was picked up), announced.
  void Init();
  // Credit; saves both balances at once when asked, then announces the balance.
  void AddCurrency(data::CurrencyType type, int amount, bool saveImmediately);
  // AddCurrency plus OnCurrencyAddedSignal, for the floating pickup counter.
  void AddCurrencyWithFx(data::CurrencyType type, int amount, bool saveImmediately);
  // Debit; refused (error logged) when the balance is too small. Never saves.
  void RemoveCurrency(data::CurrencyType type, int amount);

  // data::ICurrencyBalances.
  int GetCurrency(data::CurrencyType type) const override;
  void ResetCoinsProgress() override;

  const std::map<data::CurrencyType, int>& Currencies() const { return currencies_; }
  int PendingCoinSounds() const { return coinSounds; }
  bool IsCoinSoundRoutineRunning() const { return coinSoundsRoutineRunning; }
  // Clinks played so far (every pay sound goes through PlayCoinSound).
  int PlayedCoinSounds() const { return playedCoinSounds; }

 private:
  platform::routines::Routine CoinSoundsRoutine();
  void PlayCoinSound();
  data::DataManager* Data();

  platform::ioc::Injector* injector = nullptr;
  platform::core::World* world = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  data::ISoundsService* soundsManager = nullptr;
  app::CoroutineExecutor* coroutineExecutor = nullptr;
  app::OnCurrencyAmountUpdatedSignal* OnCurrencyAmountUpdated = nullptr;
  app::OnCurrencyAddedSignal* onCurrencyAdded = nullptr;
  data::DataManager* dataManager = nullptr;

  std::map<data::CurrencyType, int> currencies_;
  int coinSounds = 0;
  bool coinSoundsRoutineRunning = false;
  int playedCoinSounds = 0;
};

}  // namespace economy
