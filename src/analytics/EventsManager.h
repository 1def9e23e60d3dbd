// Turns the game's moments into analytics events: each one text, the event name followed by
// its parameters after colons ("level_start:3:5:2"), logged and handed to the SDK as a design
// event; some moments also send the SDK's structured level and progression events. It keeps
// the start time of the events that measure a duration, for one load of the main scene.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "data/DateTime.h"
#include "platform/sdk/IAnalytics.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class DataManager;
class DateManager;
class ICampaignProgress;
class IPlayerXpLevel;
}  // namespace data

namespace analytics {

class EventsManager {
 public:
  static constexpr const char* LevelStartName = "level_start";
  static constexpr const char* LevelWinName = "level_win";
  static constexpr const char* LevelFailName = "level_fail";
  static constexpr const char* PlayerRespawnName = "player_respawn";
  static constexpr const char* AppQuitName = "app_quit";
  static constexpr const char* InterShowName = "interstitial_show";
  static constexpr const char* ReviveButtonName = "revive_button";
  static constexpr const char* PlayerDieName = "player_die";
  static constexpr const char* CampDestroyName = "camp_destroy";
  static constexpr const char* PlayerLevelupName = "player_levelup";
  static constexpr const char* TowerUpgradeName = "tower_buy";
  static constexpr const char* AddMoneyButtonName = "add_money_button";
  static constexpr const char* PlayerUpgradePopupButtonName = "upgrade_button";
  static constexpr const char* UpgradeBuyName = "upgrade_buy";
  static constexpr const char* UpgradeAdName = "upgrade_ad";
  static constexpr const char* BaseHealName = "base_heal";
  static constexpr const char* BaseUpgradeName = "base_upgrade";
  static constexpr const char* InnapBuyName = "inapp_buy";
  static constexpr const char* CapturingAllowedName = "capturing_allowed";
  static constexpr const char* WaveEventName = "wave";
  // The shop, offers, the store and the review card.
  static constexpr const char* ShopOpenName = "shop_open";
  static constexpr const char* OfferPopupName = "offer_popup";
  static constexpr const char* StorePurchaseName = "store_purchase";
  static constexpr const char* ShopDealName = "shop_deal";
  static constexpr const char* ReviewRequestName = "review_request";

  void Inject(platform::ioc::Injector& in);

  void LogLevelStart();
  void LogLevelWin();
  void LogLevelFail();
  void LogPlayerRespawn();
  void LogAppQuit();
  void LogInterStart();
  void LogIAPBuy();
  void LogReviveButtonClick();
  void LogReviveFinished();
  void LogPlayerDie();
  void LogCampDestroyed();
  void LogPlayerLevelup();
  void LogTowerUpgraded(const std::string& towerId, int towerLevel);
  void LogRewardedCoinsClick(int coinsAmount);
  void LogRewardedCoinsDone(int coinsAmount);
  void LogPlayerUpgradePopupOpened();
  void LogPlayerUpgradeBought(int levelBought);
  void LogPlayerUpgradeRewardedBought(int levelBought);
  void LogWeaponUpgradeBought(const std::string& weaponId, int levelBought);
  void LogWeaponUpgradeRewardedBought(const std::string& weaponId, int levelBought);
  void LogCampHealed(int currentHp, int currentCampLevel);
  void LogCampUpgraded(int currentCampLevel);
  void LogWaveEvent(platform::sdk::ProgressionStatus status);
  void LogFlagCapturingAllowed();
  // The SDK's suggested rewarded placement, when a popup offers a video.
  void LogSuggestedRewarded(const std::string& placement);
  void LogShopOpened();
  void LogOfferPopupShown(const std::string& offerId);
  // A store answer for a product: "purchased", "cancelled" or "failed".
  void LogStorePurchase(const std::string& productId, const std::string& result);
  // A pack, rewarded deal or daily deal of the shop taken.
  void LogShopDeal(const std::string& dealId, int amount);
  void LogReviewRequested(const std::string& result);

  // The name of the last event sent in this context ("app_quit" reports it), empty at first.
  const std::string& LastLoggedEventName() const { return lastLoggedEventName; }

 private:
  // The event text (the name, then each parameter after a colon) to the log and to the SDK.
  void Send(const char* name, std::initializer_list<std::string> parameters);
  void StoreStart(const char* name);
  // Whole seconds since the stored start of `name` (0 and a log line without one); the start
  // is forgotten unless `keep`.
  int Duration(const char* name, bool keep);
  // S, W, X and T of the texts; L is S:X:T and P is S:W:X.
  int StateNum() const;
  int LastWave() const;
  int XpLevel() const;
  int TowersCount() const;
  std::string LevelArgs() const;
  std::string PlayerArgs() const;
  // The SDK's level number: how many states have saved progress.
  int SavedStatesCount() const;

  data::DataManager* dataManager = nullptr;
  data::DateManager* dateManager = nullptr;
  data::IPlayerXpLevel* statsHelper = nullptr;
  data::ICampaignProgress* statesManager = nullptr;
  platform::sdk::IAnalytics* analytics = nullptr;
  std::map<std::string, data::DateTime> progressionEventStartDates;
  std::string lastLoggedEventName;
};

}  // namespace analytics
