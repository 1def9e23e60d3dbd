/*
 * Keeps one save record in memory and carries it between the storage layer and the running game.
 * Inject must run before Init, because it creates the save system through which Init loads, checks
 * and completes the record. After that, a save copies live balances, wave states and tower points
 * into the record or changes a single field, and SaveToFile then hands over the whole record.
 * Tower saving reads the saved states, so a full save rebuilds the states first. Weapon operations
 * edit the weapon list and end in a full save.
 */
#include "data/DataManager.h"

#include <algorithm>

#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/ICampaignProgress.h"
#include "data/ICurrencyBalances.h"
#include "data/IGameModel.h"
#include "data/IOfferLocks.h"
#include "data/IPlayerLife.h"
#include "data/IStateSaveView.h"
#include "data/ITowerPointSaveView.h"
#include "data/IWeaponUnlockRule.h"
#include "data/PlayerOptions.h"
#include "data/SaveSystem.h"
#include "data/SaveValidator.h"
#include "data/StatesOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace data {

namespace {

// Gives null both for an empty slot in the options, silently, and for an object without the
// component, with a log entry; callers skip the state in both cases.
const IStateSaveView* StateView(platform::core::GameObject* object) {
  if (!object) return nullptr;
  const IStateSaveView* view = object->GetComponent<IStateSaveView>();
  if (!view) shared::Debugger::LogError("DataManager -> " + object->name + " carries no state view");
  return view;
}

// A wave counts as done when its object has been switched off. An empty slot is not counted here
// but still adds to the list's size, so a state with one never reaches done == waves in
// SaveStates.
int DoneWavesCount(const IStateSaveView& state) {
  const auto& waves = state.AttackWaveObjects();
  return static_cast<int>(std::count_if(waves.begin(), waves.end(),
                                        [](platform::core::GameObject* wave) { return wave && !wave->activeSelf(); }));
}
}  // namespace

DataManager::DataManager() = default;
// Defined here, where SaveSystem is a complete type; the header only forward-declares it, and the
// unique_ptr could not delete it from there.
DataManager::~DataManager() = default;

void DataManager::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(playerOptions);
  in(commonOptions);
  in(statesOptions);
  in(weaponUpgradedSignal);
  in(storage);
  in(preferences);
  in(appVersion);
  in(currencies);
  in(campaign);
  in(weaponUnlocks);
  // The offers and the sounds do not exist in every build yet.
  in.Optional(offerLocks);
  in.Optional(sounds);
  // Must stay below the appVersion request, since BundleId() reads it. Without storage or
  // preferences saveSystem stays null, and the game runs on the in-memory record.
  if (storage && preferences) saveSystem = std::make_unique<data::SaveSystem>(*storage, *preferences, BundleId());
}

bool DataManager::SaveBlocked() const { return saveSystem && saveSystem->SaveBlocked(); }

SaveLoadNotice DataManager::LoadNotice() const { return saveSystem ? saveSystem->LoadNotice() : SaveLoadNotice{}; }

std::string DataManager::BundleId() const { return appVersion ? appVersion->BundleId : std::string(); }

// ---- load and completion -------------------------------------------------------------

void DataManager::Init() {
  if (!saveSystem) {
    // Wiring fault, already reported by the injector: play on without a save file.
    shared::Debugger::LogError("DataManager -> No storage: progress will not be saved");
    saveInfo.emplace(BundleId());
  } else {
    saveSystem->Init();
    // Checked against the states and tables of this build before anything reads the record.
    const SaveValidator::Content content = SaveValidator::Content::FromOptions(playerOptions, statesOptions);
    // The content lives only until the end of this block, so the pointer is good for the duration
    // of the call.
    saveInfo = saveSystem->LoadSaveInfo(&content);
  }
  InitSaveInfo();
}

// Fills in what the record lacks, at load and again after ResetProgress. A list is created only
// when the optional holds no value; a list that is present but empty is left as it is.
void DataManager::InitSaveInfo() {
  if (!saveInfo || !playerOptions) return;
  if (!saveInfo->CampStatsInfos) {
    std::vector<CurrentCampStatsInfo> stats;
    for (const auto& stages : playerOptions->CampStatsUpgradingStages) stats.push_back({stages.Type, 0, 0});
    saveInfo->CampStatsInfos = std::move(stats);
  }
  if (!saveInfo->SavedWeaponInfos) {
    const auto& weapons = playerOptions->Weapons;
    if (weapons.empty() || !weapons.front()) {
      shared::Debugger::LogError("DataManager -> PlayerOptions has no first weapon to give");
    } else {
      saveInfo->SelectedWeaponId = weapons.front()->Id;
      // The first weapon starts at level 0 and already marked as selected, matching
      // SelectedWeaponId above.
      saveInfo->SavedWeaponInfos = std::vector<SavedWeaponInfo>{{weapons.front()->Id, 0, true}};
    }
  }
  if (offerLocks) offerLocks->UpdateLockedOffers();
}

void DataManager::CheckSaveInfo() {
  if (!saveInfo) saveInfo.emplace(BundleId());
}

// Gate for operations that must not invent a record: after DeleteSaves it logs and gives null,
// whereas SaveAll and CheckAndSaveToFile start a fresh record through CheckSaveInfo. Inside the
// class the name SaveInfo means the accessor, so the type is written data::SaveInfo.
data::SaveInfo* DataManager::Record(const char* operation) {
  if (!saveInfo) shared::Debugger::LogError(std::string("DataManager -> ") + operation + ": no save record");
  return SaveInfo();
}

// ---- saving --------------------------------------------------------------------------

void DataManager::SaveToFile() {
  if (!saveInfo) {
    shared::Debugger::LogError("DataManager -> SaveToFile: no save record");
    return;
  }
  shared::Debugger::Log("Save to file");
  if (saveSystem) saveSystem->SaveSaveInfo(*saveInfo);
}

void DataManager::CheckAndSaveToFile() {
  CheckSaveInfo();
  SaveToFile();
}

// Overwrites both balances in the record, so a value written there directly lasts only until the
// next SaveAll or SaveCurrencies.
void DataManager::CopyCurrencies() {
  if (!currencies || !saveInfo) return;
  saveInfo->SoftCount = currencies->GetCurrency(shared::CurrencyType::Soft);
  saveInfo->HardCount = currencies->GetCurrency(shared::CurrencyType::Hard);
}

void DataManager::SaveAll() {
  CheckSaveInfo();
  CopyCurrencies();
  // States come before towers because SaveTowers picks states by their entries in SavedStates.
  // False leaves the writing to the single SaveToFile at the end.
  SaveStates(false);
  SaveTowers();
  SaveToFile();
}

void DataManager::SaveCurrencies() {
  if (!Record("SaveCurrencies")) return;
  CopyCurrencies();
  // Coins paid into a tower point have left the balance: the point's price goes with them.
  SaveTowers();
  SaveToFile();
}

// A missing options record, player object or life component counts as alive, so SaveStates then
// takes no wave back on the player's account.
bool DataManager::IsPlayerDead() const {
  platform::core::GameObject* player = commonOptions ? commonOptions->PlayerObject() : nullptr;
  const IPlayerLife* life = player ? player->GetComponent<IPlayerLife>() : nullptr;
  return life && life->IsDead();
}

// Rebuilds the list from the scene instead of patching it, so a state that no longer has a done
// wave loses its entry.
void DataManager::SaveStates(bool saveToFile) {
  data::SaveInfo* info = Record("SaveStates");
  if (!info || !statesOptions) return;
  if (!campaign) {
    // Without the campaign's position every state would look unreached: keep what is saved.
    shared::Debugger::LogError("DataManager -> SaveStates: no campaign progress to read");
  } else {
    const int current = campaign->CurrentEnemyStateNum();
    info->SavedStates.clear();
    for (platform::core::GameObject* object : statesOptions->EnemyStates) {
      const IStateSaveView* state = StateView(object);
      // States beyond the current one are left out, even if some of their wave objects happen to
      // be switched off.
      if (!state || state->Order() > current) continue;
      int done = DoneWavesCount(*state);
      const int waves = static_cast<int>(state->AttackWaveObjects().size());
      // The last wave of the current state only counts once its enemies are gone and the
      // player is alive: a reload must replay it otherwise.
      if (state->Order() == current && done == waves) {
        const bool attacked = gameModel && !gameModel->AttackingEnemies().empty();
        // With three waves all switched off and enemies still attacking, done goes from 3 to 2 and
        // the reload replays the third.
        if (attacked || IsPlayerDead()) --done;
      }
      // Zero done waves means no entry. This also drops the -1 that a current state without waves
      // gets from the step above.
      if (done > 0) info->SavedStates.push_back({state->Id(), done});
    }
  }
  if (saveToFile) SaveToFile();
}

// Starts from an empty list, so towers of states that are neither saved, current nor home
// disappear from the record. Called from SaveCurrencies, it relies on SavedStates as last rebuilt.
void DataManager::SaveTowers() {
  CheckSaveInfo();
  saveInfo->SavedTowerInfos.clear();
  if (!statesOptions) return;
  for (platform::core::GameObject* object : statesOptions->EnemyStates) {
    const IStateSaveView* state = StateView(object);
    if (!state) continue;
    const auto& saved = saveInfo->SavedStates;
    // The current state's points are open from its attack on, before any wave is done: a tower
    // bought there is paid for, so it is kept even while the state has no entry yet.
    const bool current = campaign && state->Order() == campaign->CurrentEnemyStateNum();
    if (current ||
        std::any_of(saved.begin(), saved.end(), [&](const SavedStateInfo& s) { return s.Id == state->Id(); }))
      SaveStateTowers(*state);
  }
  // The home state has no wave progress to check, so its towers are kept unconditionally.
  if (const IStateSaveView* home = StateView(statesOptions->PlayerState)) SaveStateTowers(*home);
}

// Appends to SavedTowerInfos and relies on SaveTowers having cleared it. Points may sit in either
// list of the state; those at stage 0 get no entry.
void DataManager::SaveStateTowers(const IStateSaveView& state) {
  for (const auto* list : {&state.TowerPoints(), &state.WinShowingObjects()}) {
    for (platform::core::GameObject* object : *list) {
      const ITowerPointSaveView* point = object ? object->GetComponent<ITowerPointSaveView>() : nullptr;
      if (point && point->CurrentUpgradingStageNum() > 0) {
        saveInfo->SavedTowerInfos.push_back(
            {point->Id(), point->CurrentUpgradingStageNum(), point->CurrentUpgradePrice()});
      }
    }
  }
}

void DataManager::SaveVibrations(bool on) {
  if (data::SaveInfo* info = Record("SaveVibrations")) {
    info->Vibrations = on;
    SaveToFile();
  }
}

void DataManager::SaveSounds(bool on) {
  data::SaveInfo* info = Record("SaveSounds");
  if (!info) return;
  // Compared before the assignment, so the sounds service hears only of real changes, and after
  // the record holds the new value. The file is written even when nothing changed.
  const bool changed = info->Sounds != on;
  info->Sounds = on;
  SaveToFile();
  if (changed && sounds) sounds->OnSoundsStateChange();
}

void DataManager::SaveMusic(bool on) {
  data::SaveInfo* info = Record("SaveMusic");
  if (!info) return;
  const bool changed = info->Music != on;
  info->Music = on;
  SaveToFile();
  if (changed && sounds) sounds->OnMusicStateChange();
}

void DataManager::SaveAvoidCollisionPopupShown() {
  if (data::SaveInfo* info = Record("SaveAvoidCollisionPopupShown")) {
    info->AvoidCollisionPopupShown = true;
    SaveToFile();
  }
}

bool DataManager::IsDronePurchased() const {
  const data::SaveInfo* info = SaveInfo();
  return info && info->DronePurchased;
}

void DataManager::SaveDronePurchased() {
  if (data::SaveInfo* info = Record("SaveDronePurchased")) {
    info->DronePurchased = true;
    SaveToFile();
  }
}

void DataManager::SaveBaseHealed() {
  if (data::SaveInfo* info = Record("SaveBaseHealed")) {
    info->BaseHealed = true;
    SaveToFile();
  }
}

void DataManager::SaveShowingOffer(const SavedOfferData& offer) {
  if (data::SaveInfo* info = Record("SaveShowingOffer")) {
    info->ShowingOffers.push_back(offer);
    SaveToFile();
  }
}

void DataManager::AddDoneTutorial(shared::TutorialType type, bool saveImmediately) {
  data::SaveInfo* info = Record("AddDoneTutorial");
  if (!info) return;
  info->DoneTutorials.push_back(type);
  // Without an immediate save the tutorial stays in memory until some later operation writes the
  // record.
  if (saveImmediately) SaveToFile();
}

void DataManager::ResetProgress() {
  data::SaveInfo* info = Record("ResetProgress");
  if (!info) return;
  // Emptying the optional, here and for the weapons below, is what makes InitSaveInfo rebuild the
  // list; clearing the vector inside would leave it empty.
  info->CampStatsInfos.reset();
  info->PlayerUpgradingStage = 0;
  info->SelectedWeaponId = std::string();
  info->SavedWeaponInfos.reset();
  info->PlayerXp = 0;
  info->SavedCampUpgradePrice = -1;
  info->SoftCount = playerOptions ? playerOptions->DefaultGoldAmount : 0;
  info->ProgressResetted = true;
  InitSaveInfo();
  // Not SaveAll: that would copy the live balances over the soft coins just set in the record.
  SaveToFile();
}

// ---- weapons -------------------------------------------------------------------------

data::SavedWeaponInfo* DataManager::FindWeapon(const std::string& weaponId) {
  // The returned pointer points into the vector, so adding a weapon can invalidate it; look the
  // weapon up again afterwards.
  if (!saveInfo || !saveInfo->SavedWeaponInfos) return nullptr;
  for (SavedWeaponInfo& weapon : *saveInfo->SavedWeaponInfos)
    if (weapon.Id == weaponId) return &weapon;
  return nullptr;
}

void DataManager::UpgradeOrUnlockWeapon(const std::string& weaponId) {
  data::SaveInfo* info = Record("UpgradeOrUnlockWeapon");
  if (!info) return;
  if (SavedWeaponInfo* weapon = FindWeapon(weaponId)) {
    ++weapon->Level;
  } else {
    const bool unlocked = weaponUnlocks && weaponUnlocks->IsWeaponUnlocked(weaponId);
    if (!info->SavedWeaponInfos) info->SavedWeaponInfos.emplace();
    // A weapon the rule already counts as unlocked enters at level 1, because this call is its
    // first upgrade; otherwise the call only unlocks it, at level 0.
    info->SavedWeaponInfos->push_back({weaponId, unlocked ? 1 : 0, false});
  }
  // Sent once the record holds the new level, and before the save.
  weaponUpgradedSignal->Dispatch(weaponId);
  if (sounds) sounds->PlayByType(shared::SoundType::WeaponBuyUpgrade);
  SaveAll();
}

// Saves even when the weapon is already in the list, unlike AddSavedWeapon, which then returns
// without writing.
void DataManager::UnlockWeapon(const std::string& weaponId) {
  data::SaveInfo* info = Record("UnlockWeapon");
  if (!info) return;
  if (!FindWeapon(weaponId)) {
    if (!info->SavedWeaponInfos) info->SavedWeaponInfos.emplace();
    info->SavedWeaponInfos->push_back({weaponId, 0, false});
  }
  SaveAll();
}

void DataManager::AddSavedWeapon(const std::string& weaponId) {
  data::SaveInfo* info = Record("AddSavedWeapon");
  if (!info || FindWeapon(weaponId)) return;
  if (!info->SavedWeaponInfos) info->SavedWeaponInfos.emplace();
  info->SavedWeaponInfos->push_back({weaponId, 0, false});
  SaveAll();
}

void DataManager::SelectWeapon(const std::string& weaponId) {
  data::SaveInfo* info = Record("SelectWeapon");
  if (!info) return;
  info->SelectedWeaponId = weaponId;
  AddSavedWeapon(weaponId);
  // Looked up after AddSavedWeapon, which may just have created the entry with WasSelected false;
  // the SaveAll below stores the mark.
  if (SavedWeaponInfo* weapon = FindWeapon(weaponId)) weapon->WasSelected = true;
  SaveAll();
}

// ---- queries and debug ---------------------------------------------------------------

int DataManager::GetPlayerTowersCount() const {
  if (!saveInfo) return 0;
  const auto& towers = saveInfo->SavedTowerInfos;
  return static_cast<int>(
      std::count_if(towers.begin(), towers.end(), [](const SavedTowerInfo& t) { return t.StageNumber > 0; }));
}

void DataManager::DeleteSaves() {
  // Destroys the record, so pointers obtained earlier from SaveInfo() must not be used after this.
  saveInfo.reset();
  if (saveSystem) saveSystem->DeleteSaves();
}

void DataManager::SetCurrentPlayerState(int stateOrder) {
  data::SaveInfo* info = Record("SetCurrentPlayerState");
  if (!info || !statesOptions) return;
  info->SavedStates.clear();
  for (platform::core::GameObject* object : statesOptions->EnemyStates) {
    const IStateSaveView* state = StateView(object);
    if (!state || state->Order() > stateOrder) continue;
    const int waves = static_cast<int>(state->AttackWaveObjects().size());
    // Stores the full wave count as done, so a state with four waves gets 4; a state without waves
    // gets no entry, as in SaveStates.
    if (waves > 0) info->SavedStates.push_back({state->Id(), waves});
  }
  // Writes directly, because SaveStates or SaveAll would rebuild the list from the scene and lose
  // the chosen position.
  SaveToFile();
}

}  // namespace data
