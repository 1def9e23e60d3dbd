// The player's two balances and the only operations that change them. Credits play a coin
// clink (a single coin at once, bigger credits through a paced queue of clinks), can save at
// once, and announce the new balance; the data facade reads the balances through
// data::ICurrencyBalances when it saves.
#pragma once

#include <map>
#include <set>

#include "data/ICurrencyBalances.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "shared/ICoinWallet.h"
#include "shared/ICurrencyService.h"
#include "shared/SharedEnums.h"

namespace shared {
class CoroutineExecutor;
class ISoundsService;
struct OnCurrencyAddedSignal;
struct OnCurrencyAmountUpdatedSignal;
}  // namespace shared
namespace platform::core {
class World;
}
namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class PlayerOptions;
}  // namespace data

namespace economy {

class CurrencyManager : public data::ICurrencyBalances, public shared::ICoinWallet, public shared::ICurrencyService {
 public:
  void Inject(platform::ioc::Injector& in);

  // What the camp and tower points pay from.
  int SoftBalance() const override { return GetCurrency(shared::CurrencyType::Soft); }
  void RemoveSoft(int amount) override { RemoveCurrency(shared::CurrencyType::Soft, amount); }

  // Balances from the save (soft only once the tutorial pile was picked up), announced.
  void Init();
  // Credit; saves both balances at once when asked, then announces the balance. A balance
  // stops at int's limit (logged once per currency); a negative credit is refused.
  void AddCurrency(shared::CurrencyType type, int amount, bool saveImmediately) override;
  // AddCurrency plus OnCurrencyAddedSignal, for the floating pickup counter.
  void AddCurrencyWithFx(shared::CurrencyType type, int amount, bool saveImmediately);
  // Debit; refused (error logged) when the balance is too small or the amount negative. Never saves.
  void RemoveCurrency(shared::CurrencyType type, int amount);

  // data::ICurrencyBalances.
  int GetCurrency(shared::CurrencyType type) const override;
  void ResetCoinsProgress() override;

  const std::map<shared::CurrencyType, int>& Currencies() const { return currencies; }
  int PendingCoinSounds() const { return coinSounds; }
  bool IsCoinSoundRoutineRunning() const { return coinSoundsRoutineRunning; }
  // Clinks played so far (every pay sound goes through PlayCoinSound).
  int PlayedCoinSounds() const { return playedCoinSounds; }

 private:
  // A saved balance below 0 starts at 0 (logged).
  int FromSave(shared::CurrencyType type, int balance) const;
  platform::routines::Routine CoinSoundsRoutine();
  void PlayCoinSound();

  platform::core::World* world = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  shared::CoroutineExecutor* coroutineExecutor = nullptr;
  shared::OnCurrencyAmountUpdatedSignal* OnCurrencyAmountUpdated = nullptr;
  shared::OnCurrencyAddedSignal* onCurrencyAdded = nullptr;
  // The data facade reads this service back as its balances: the root binds that interface as
  // an alias of this service, so the container resolves the pair.
  data::DataManager* dataManager = nullptr;

  std::map<shared::CurrencyType, int> currencies;
  // Currencies whose balance has hit the limit (logged once each).
  std::set<shared::CurrencyType> cappedCurrencies;
  int coinSounds = 0;
  bool coinSoundsRoutineRunning = false;
  int playedCoinSounds = 0;
};

}  // namespace economy
