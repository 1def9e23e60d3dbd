/*
 * Builds colon-separated event texts from the current campaign, save and experience readings and
 * passes them to the analytics service. Every Log method goes through Send except
 * LogSuggestedRewarded, which calls the service directly. Timed moments work over one map keyed by
 * event name: StoreStart writes a start and Duration reads it, so the opening method has to run
 * before the closing one for the seconds to mean anything. Inject must come before any logging,
 * because the collaborators are plain pointers used without a null check.
 */
#include "analytics/EventsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/ICampaignProgress.h"
#include "data/IPlayerXpLevel.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"

namespace analytics {

using platform::sdk::ProgressionStatus;
using platform::sdk::ProgressionStatusName;

namespace {

// The colon goes in only once the text is non-empty, so a leading empty part would lose its place:
// {"", "3"} gives "3". The callers here pass only numbers from Str, which are never empty.
std::string Join(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += ':';
    text += part;
  }
  return text;
}

std::string Str(int value) { return std::to_string(value); }

}  // namespace

void EventsManager::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(dateManager);
  in(statsHelper);
  in(statesManager);
  in(analytics);
}

// Unlike Join, an empty parameter keeps its colon: quitting in state 3 after 2 waves with nothing
// sent before gives "app_quit:3:2:". A parameter may itself be joined text, so {"3:5:2", "40"}
// under "level_win" becomes "level_win:3:5:2:40".
void EventsManager::Send(const char* name, std::initializer_list<std::string> parameters) {
  std::string text = name;
  for (const std::string& parameter : parameters) {
    text += ':';
    text += parameter;
  }
  shared::Debugger::Log("Logging event: " + text);
  analytics->DesignEvent(text, 0.f);
  // Holds the bare name without parameters. It changes only after the caller has built its
  // parameters, which is why LogAppQuit reports the event before it and not itself.
  lastLoggedEventName = name;
}

// A second start under the same name replaces the first, so a duration runs from the latest one.
void EventsManager::StoreStart(const char* name) { progressionEventStartDates[name] = dateManager->Now(); }

int EventsManager::Duration(const char* name, bool keep) {
  const auto start = progressionEventStartDates.find(name);
  if (start == progressionEventStartDates.end()) {
    shared::Debugger::Log(std::string("Trying to get progression event without event start date. Id: ") + name);
    return 0;
  }
  // Whole seconds, the fraction dropped (towards zero: a clock set back gives a negative time).
  const std::int64_t seconds = (dateManager->Now().Ticks() - start->second.Ticks()) / data::DateTime::TicksPerSecond;
  // Erasing invalidates the iterator, so this has to follow the subtraction that reads the start.
  // A second closing event then finds nothing and gets 0.
  if (!keep) progressionEventStartDates.erase(start);
  // Clamped while still 64 bits wide, so a huge gap stops at the int limit instead of wrapping in
  // the cast.
  return static_cast<int>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int EventsManager::StateNum() const { return statesManager->CurrentEnemyStateNum(); }

// Only the last saved state counts, and only if its id is the current enemy state's. With 4 waves
// done there the result is 4; once the current state is one without a record yet, it is 0.
int EventsManager::LastWave() const {
  const data::SaveInfo* save = dataManager->SaveInfo();
  if (!save || save->SavedStates.empty()) return 0;
  const data::SavedStateInfo& last = save->SavedStates.back();
  return last.Id == statesManager->CurrentEnemyStateId() ? last.DoneWavesCount : 0;
}

int EventsManager::XpLevel() const { return statsHelper->GetCurrentPlayerXpLevel(); }

int EventsManager::TowersCount() const { return dataManager->GetPlayerTowersCount(); }

std::string EventsManager::LevelArgs() const { return Join({Str(StateNum()), Str(XpLevel()), Str(TowersCount())}); }

// The wave sits in the middle here: state 3, wave 2, experience level 5 give "3:2:5".
std::string EventsManager::PlayerArgs() const { return Join({Str(StateNum()), Str(LastWave()), Str(XpLevel())}); }

int EventsManager::SavedStatesCount() const {
  const data::SaveInfo* save = dataManager->SaveInfo();
  return save ? static_cast<int>(save->SavedStates.size()) : 0;
}

void EventsManager::LogLevelStart() {
  analytics->LevelStarted(SavedStatesCount());
  Send(LevelStartName, {LevelArgs()});
  StoreStart(LevelStartName);
}

// Consumes the level's start, so a respawn or fail logged before the next LogLevelStart would
// carry 0 seconds.
void EventsManager::LogLevelWin() {
  analytics->LevelCompleted(SavedStatesCount());
  Send(LevelWinName, {LevelArgs(), Str(Duration(LevelStartName, false))});
}

void EventsManager::LogLevelFail() {
  analytics->LevelFailed(SavedStatesCount());
  Send(LevelFailName, {LevelArgs(), Str(LastWave()), Str(Duration(LevelStartName, false))});
}

// Keeps the start, so the later win or fail still measures the whole level, respawns included.
void EventsManager::LogPlayerRespawn() { Send(PlayerRespawnName, {LevelArgs(), Str(Duration(LevelStartName, true))}); }

void EventsManager::LogAppQuit() { Send(AppQuitName, {Str(StateNum()), Str(LastWave()), lastLoggedEventName}); }

void EventsManager::LogInterStart() { Send(InterShowName, {}); }

void EventsManager::LogIAPBuy() { Send(InnapBuyName, {}); }

void EventsManager::LogReviveButtonClick() {
  StoreStart(ReviveButtonName);
  Send(ReviveButtonName, {Str(StateNum()), Str(LastWave()), ProgressionStatusName(ProgressionStatus::Start)});
  analytics->ProgressionEvent(ProgressionStatus::Start, ReviveButtonName, 0);
}

// The seconds go before the status, so this text has one field more than the click's.
void EventsManager::LogReviveFinished() {
  Send(ReviveButtonName, {Str(StateNum()), Str(LastWave()), Str(Duration(ReviveButtonName, false)),
                          ProgressionStatusName(ProgressionStatus::Complete)});
  analytics->ProgressionEvent(ProgressionStatus::Complete, ReviveButtonName, 0);
}

void EventsManager::LogPlayerDie() { Send(PlayerDieName, {PlayerArgs()}); }

void EventsManager::LogCampDestroyed() { Send(CampDestroyName, {PlayerArgs()}); }

void EventsManager::LogPlayerLevelup() { Send(PlayerLevelupName, {PlayerArgs()}); }

void EventsManager::LogTowerUpgraded(const std::string& towerId, int towerLevel) {
  Send(TowerUpgradeName, {towerId, Str(towerLevel)});
}

// A click whose video is never finished leaves its start in the map until the next click
// overwrites it.
void EventsManager::LogRewardedCoinsClick(int coinsAmount) {
  StoreStart(AddMoneyButtonName);
  Send(AddMoneyButtonName, {PlayerArgs(), Str(coinsAmount), ProgressionStatusName(ProgressionStatus::Start)});
  analytics->ProgressionEvent(ProgressionStatus::Start, AddMoneyButtonName, coinsAmount);
}

void EventsManager::LogRewardedCoinsDone(int coinsAmount) {
  Send(AddMoneyButtonName, {PlayerArgs(), Str(coinsAmount), Str(Duration(AddMoneyButtonName, false)),
                            ProgressionStatusName(ProgressionStatus::Complete)});
  analytics->ProgressionEvent(ProgressionStatus::Complete, AddMoneyButtonName, coinsAmount);
}

void EventsManager::LogPlayerUpgradePopupOpened() { Send(PlayerUpgradePopupButtonName, {PlayerArgs()}); }

// "Player" fills the field where the weapon events put the weapon id, so both kinds share one
// event name and field order.
void EventsManager::LogPlayerUpgradeBought(int levelBought) {
  Send(UpgradeBuyName, {PlayerArgs(), "Player", Str(levelBought)});
}

void EventsManager::LogPlayerUpgradeRewardedBought(int levelBought) {
  Send(UpgradeAdName, {PlayerArgs(), "Player", Str(levelBought)});
}

void EventsManager::LogWeaponUpgradeBought(const std::string& weaponId, int levelBought) {
  Send(UpgradeBuyName, {PlayerArgs(), weaponId, Str(levelBought)});
}

void EventsManager::LogWeaponUpgradeRewardedBought(const std::string& weaponId, int levelBought) {
  Send(UpgradeAdName, {PlayerArgs(), weaponId, Str(levelBought)});
}

void EventsManager::LogCampHealed(int currentHp, int currentCampLevel) {
  Send(BaseHealName, {PlayerArgs(), Str(currentHp), Str(currentCampLevel)});
}

void EventsManager::LogCampUpgraded(int currentCampLevel) {
  Send(BaseUpgradeName, {PlayerArgs(), Str(currentCampLevel)});
}

void EventsManager::LogWaveEvent(ProgressionStatus status) {
  const std::string state = Str(StateNum());
  const std::string wave = Str(LastWave());
  if (status == ProgressionStatus::Start) {
    StoreStart(WaveEventName);
    Send(WaveEventName, {state, wave, ProgressionStatusName(status)});
    return;
  }
  // The wave's start stays: a later end (a fail after a complete) still measures from it.
  const int duration = Duration(WaveEventName, true);
  // Zero means no stored start or an end within the same second, and a negative value a clock set
  // back; the text then ends at the status. After 45 seconds it ends in ":45".
  if (duration > 0)
    Send(WaveEventName, {state, wave, ProgressionStatusName(status), Str(duration)});
  else
    Send(WaveEventName, {state, wave, ProgressionStatusName(status)});
}

void EventsManager::LogFlagCapturingAllowed() { Send(CapturingAllowedName, {LevelArgs()}); }

// Bypasses Send, so it writes no log line here and leaves the last event name as it was.
void EventsManager::LogSuggestedRewarded(const std::string& placement) { analytics->SuggestedRewarded(placement); }

void EventsManager::LogShopOpened() { Send(ShopOpenName, {Str(StateNum())}); }

void EventsManager::LogOfferPopupShown(const std::string& offerId) { Send(OfferPopupName, {offerId, Str(StateNum())}); }

void EventsManager::LogStorePurchase(const std::string& productId, const std::string& result) {
  Send(StorePurchaseName, {productId, result});
}

void EventsManager::LogShopDeal(const std::string& dealId, int amount) { Send(ShopDealName, {dealId, Str(amount)}); }

void EventsManager::LogReviewRequested(const std::string& result) {
  Send(ReviewRequestName, {result, Str(StateNum())});
}

}  // namespace analytics
