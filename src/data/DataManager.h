// The data facade: owns the in-memory save record for the life of the context, loads it at
// start through its SaveSystem, completes it from the option records, and offers the save
// operations (copy live state into the record, write it whole). Other services change their
// own fields of SaveInfo() and then call a save. Services of other subsystems are reached
// through small optional interfaces (I*.h here); scene views through the objects of the options.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/SaveInfo.h"
#include "data/SaveLoadNotice.h"
#include "shared/SharedEnums.h"

namespace shared {
class ISoundsService;
struct WeaponUpgradedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::storage {
class PreferenceStore;
class Storage;
}  // namespace platform::storage

namespace data {

class CommonOptions;
class ICampaignProgress;
class ICurrencyBalances;
class IGameModel;
class IOfferLocks;
class IStateSaveView;
class IWeaponUnlockRule;
class PlayerOptions;
class SaveSystem;
class StatesOptions;
struct AppVersion;
struct SavedOfferData;

class DataManager {
 public:
  DataManager();
  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  void Inject(platform::ioc::Injector& in);

  // Creates the save folder, loads the record (a missing one, an empty one or one of another
  // application version is replaced by a fresh one, written at once), validates it against
  // the option records and the states (SaveValidator) and completes it.
  void Init();

  // The record; null only between DeleteSaves and the next start.
  data::SaveInfo* SaveInfo() { return saveInfo ? &*saveInfo : nullptr; }
  const data::SaveInfo* SaveInfo() const { return saveInfo ? &*saveInfo : nullptr; }
  data::SaveSystem* GetSaveSystem() { return saveSystem.get(); }
  // True when the save file could not be read (or a damaged one not kept aside) at start: this
  // run writes nothing over it, and the player should be told that progress is not saved.
  bool SaveBlocked() const;
  // What the start did to the player's save file, to tell the player.
  SaveLoadNotice LoadNotice() const;

  // Saving; each writes the whole record unless said otherwise.
  void SaveAll();
  // The balances, with what tower points have been paid so far (the coins left the balance).
  void SaveCurrencies();
  // Rebuilds SavedStates from the state views; writes only when asked.
  void SaveStates(bool saveToFile);
  void SaveVibrations(bool on);
  void SaveSounds(bool on);
  void SaveMusic(bool on);
  void SaveAvoidCollisionPopupShown();
  void SaveBaseHealed();
  void SaveShowingOffer(const SavedOfferData& data);
  // The ally drone bought with an offer; the drone reads it at start.
  bool IsDronePurchased() const { return saveInfo && saveInfo->DronePurchased; }
  // Duplicates are stored as given.
  void AddDoneTutorial(shared::TutorialType type, bool saveImmediately);
  // Player level, XP, weapons, camp stats and price back to their start values; soft coins
  // in the record = PlayerOptions::DefaultGoldAmount. Campaign, hard coins, settings stay.
  void ResetProgress();
  void CheckAndSaveToFile();
  void SaveToFile();

  // Weapons.
  void UpgradeOrUnlockWeapon(const std::string& weaponId);
  void UnlockWeapon(const std::string& weaponId);
  void AddSavedWeapon(const std::string& weaponId);
  void SelectWeapon(const std::string& weaponId);

  // Towers built (stage above 0).
  int GetPlayerTowersCount() const;

  // Debug panel: forget every save (the next start is a first one), or mark every state up
  // to `stateOrder` as fully played.
  void DeleteSaves();
  void SetCurrentPlayerState(int stateOrder);

 private:
  void InitSaveInfo();
  void CheckSaveInfo();
  void SaveTowers();
  void SaveStateTowers(const IStateSaveView& state);
  void CopyCurrencies();
  // The record for an operation that needs one; logs and gives null after DeleteSaves.
  data::SaveInfo* Record(const char* operation);
  data::SavedWeaponInfo* FindWeapon(const std::string& weaponId);
  bool IsPlayerDead() const;
  std::string BundleId() const;

  IGameModel* gameModel = nullptr;
  PlayerOptions* playerOptions = nullptr;
  CommonOptions* commonOptions = nullptr;
  StatesOptions* statesOptions = nullptr;
  shared::WeaponUpgradedSignal* weaponUpgradedSignal = nullptr;
  platform::storage::Storage* storage = nullptr;
  platform::storage::PreferenceStore* preferences = nullptr;
  AppVersion* appVersion = nullptr;
  ICurrencyBalances* currencies = nullptr;
  ICampaignProgress* campaign = nullptr;
  IWeaponUnlockRule* weaponUnlocks = nullptr;
  IOfferLocks* offerLocks = nullptr;
  shared::ISoundsService* sounds = nullptr;

  std::unique_ptr<data::SaveSystem> saveSystem;
  std::optional<data::SaveInfo> saveInfo;
};

}  // namespace data
