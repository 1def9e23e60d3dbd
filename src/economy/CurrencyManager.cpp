/*
 * Keeps the soft and hard balances in one map and announces changes through
 * OnCurrencyAmountUpdated. Init fills the map from the loaded save; credits are capped at the
 * limit, and debits are refused when the balance falls short. A single credited coin or a debit
 * clinks at once, while bigger credits raise coinSounds, which one coroutine counts down. A credit
 * changes the map before saving, since the save reads the balances back from here.
 */
#include "economy/CurrencyManager.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/Wait.h"
#include "shared/CoroutineExecutor.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/ISoundsService.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace economy {

using shared::CurrencyType;

void CurrencyManager::Inject(platform::ioc::Injector& in) {
  in(world);
  in(playerOptions);
  in(coroutineExecutor);
  in(OnCurrencyAmountUpdated);
  in(onCurrencyAdded);
  in(dataManager);
  // Contexts built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void CurrencyManager::Init() {
  const data::SaveInfo* save = dataManager->SaveInfo();
  int soft = 0, hard = 0;
  if (save) {
    const auto& done = save->DoneTutorials;
    // Until the tutorial pile is picked up the soft balance starts empty: that pile brings it.
    if (std::find(done.begin(), done.end(), shared::TutorialType::Basic_CurrencyCollecting) != done.end())
      soft = save->SoftCount;
    hard = save->HardCount;
  } else {
    shared::Debugger::LogError("CurrencyManager -> Init without a loaded save");
  }
  // emplace leaves a balance already in the map alone, so a second Init announces the current
  // values and does not reload them.
  currencies.emplace(CurrencyType::Soft, FromSave(CurrencyType::Soft, soft));
  currencies.emplace(CurrencyType::Hard, FromSave(CurrencyType::Hard, hard));
  OnCurrencyAmountUpdated->Dispatch(CurrencyType::Soft);
  OnCurrencyAmountUpdated->Dispatch(CurrencyType::Hard);
}

// Looks up with find, so asking for a currency without an entry gives 0 and does not add one.
int CurrencyManager::GetCurrency(CurrencyType type) const {
  auto it = currencies.find(type);
  return it == currencies.end() ? 0 : it->second;
}

int CurrencyManager::FromSave(CurrencyType type, int balance) const {
  if (balance >= 0) return balance;
  shared::Debugger::LogError("CurrencyManager -> The saved " + std::string(shared::EnumHelper::Name(type)) +
                             " balance " + std::to_string(balance) + " is negative; starting from 0");
  return 0;
}

void CurrencyManager::AddCurrency(CurrencyType type, int amount, bool saveImmediately) {
  if (amount < 0) {
    shared::Debugger::LogError("CurrencyManager -> A credit of " + std::to_string(amount) + " " +
                               std::string(shared::EnumHelper::Name(type)) + " is negative; ignored");
    return;
  }
  const shared::Saturated balance = shared::SaturatingAdd(currencies[type], amount);
  currencies[type] = balance.value;
  // A balance at the limit stays there; said once per currency, not at every coin.
  if (balance.capped && cappedCurrencies.insert(type).second)
    shared::Debugger::LogError("CurrencyManager -> The " + std::string(shared::EnumHelper::Name(type)) +
                               " balance is at its limit of " + std::to_string(balance.value) +
                               "; what goes beyond it is not kept");
  if (amount == 1) {
    PlayCoinSound();
  } else {
    const int maxSounds = playerOptions ? playerOptions->MaxCoinSounds : 0;
    // With a MaxCoinSounds of 10, 7 clinks waiting and a credit of 50, the sum 57 is cut to 10.
    // The saturating sum keeps a huge credit from overflowing before the cut; a limit of 0 or less
    // queues nothing.
    coinSounds = std::clamp(shared::SaturatingAdd(coinSounds, amount).value, 0, std::max(0, maxSounds));
    // One routine at a time: a credit during its run only raises coinSounds, which the loop reads
    // again. The flag is taken back when the start fails, or no later credit could start it.
    if (!coinSoundsRoutineRunning && coinSounds > 0 && coroutineExecutor) {
      coinSoundsRoutineRunning = true;
      if (!coroutineExecutor->StartCoroutine(CoinSoundsRoutine()).IsValid()) coinSoundsRoutineRunning = false;
    }
  }
  if (saveImmediately) dataManager->SaveCurrencies();
  OnCurrencyAmountUpdated->Dispatch(type);
}

void CurrencyManager::AddCurrencyWithFx(CurrencyType type, int amount, bool saveImmediately) {
  AddCurrency(type, amount, saveImmediately);
  onCurrencyAdded->Dispatch(type, amount);
}

// Returns no result, so a caller who must know checks GetCurrency first. A debit of the full
// balance passes and leaves 0; refusals are announced too, with the balance unchanged.
void CurrencyManager::RemoveCurrency(CurrencyType type, int amount) {
  int& balance = currencies[type];
  if (amount < 0) {
    shared::Debugger::LogError("CurrencyManager -> A debit of " + std::to_string(amount) + " " +
                               std::string(shared::EnumHelper::Name(type)) + " is negative; ignored");
  } else if (balance < amount) {
    shared::Debugger::LogError("Not enough currency!");
  } else {
    balance -= amount;
    PlayCoinSound();
  }
  OnCurrencyAmountUpdated->Dispatch(type);
}

// Only the soft balance is reset, the hard one stays; nothing is saved here.
void CurrencyManager::ResetCoinsProgress() {
  currencies[CurrencyType::Soft] = playerOptions ? playerOptions->DefaultGoldAmount : 0;
  OnCurrencyAmountUpdated->Dispatch(CurrencyType::Soft);
}

// Big credits clink at most MaxCoinSounds times, spread out; the pacing is in real time so a
// paused game does not bunch them up.
platform::routines::Routine CurrencyManager::CoinSoundsRoutine() {
  coinSoundsRoutineRunning = true;
  while (coinSounds > 0) {
    PlayCoinSound();
    --coinSounds;
    const glm::vec2 range = playerOptions ? playerOptions->CoinsSoundDelayMinMax : glm::vec2(0.f);
    const float delay = world ? world->random().Range(range.x, range.y) : range.x;
    // The wait also follows the last clink, with the flag still set, so a credit in that gap joins
    // this loop and keeps the spacing.
    co_await platform::routines::WaitForSecondsRealtime(delay);
  }
  coinSoundsRoutineRunning = false;
}

// The one place where a coin clink is played.
void CurrencyManager::PlayCoinSound() {
  // Counted even without a sounds service, so the number means clinks asked for, not heard.
  ++playedCoinSounds;
  if (soundsManager) soundsManager->PlayByType(shared::SoundType::PlayerPay);
}

}  // namespace economy
