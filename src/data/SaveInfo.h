// All of the player's progress: the one record the game persists, written whole as JSON to
// the save file (SaveJson keeps the member order below). The data facade owns it in memory.
// The three nullable members start empty on purpose: the facade fills them at load from the
// option records, which this record does not know.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CurrentCampStatsInfo.h"
#include "data/DateTime.h"
#include "data/SavedDailyData.h"
#include "data/SavedOfferData.h"
#include "data/SavedStateInfo.h"
#include "data/SavedTowerInfo.h"
#include "data/SavedWeaponInfo.h"
#include "shared/SharedEnums.h"

namespace data {

struct SaveInfo {
  SaveInfo() = default;
  // A new record belongs to the application version that creates it.
  explicit SaveInfo(std::string bundleId) : BundleId(std::move(bundleId)) {}

  int PlayerUpgradingStage = 0;
  std::optional<std::vector<CurrentCampStatsInfo>> CampStatsInfos;
  std::vector<SavedTowerInfo> SavedTowerInfos;
  std::vector<SavedStateInfo> SavedStates;
  std::optional<std::string> SelectedWeaponId;
  std::optional<std::vector<SavedWeaponInfo>> SavedWeaponInfos;
  float PlayerXp = 0.0f;
  int SoftCount = 0;
  int HardCount = 0;
  // -1: no camp upgrade in progress.
  int SavedCampUpgradePrice = -1;
  bool IsLastAdRewarded = false;
  DateTime LastInterDate;
  DateTime LastRewardedDate;
  std::string BundleId;
  bool ProgressResetted = false;
  bool AvoidCollisionPopupShown = false;
  bool Vibrations = true;
  bool Sounds = true;
  bool Music = true;
  std::vector<shared::TutorialType> DoneTutorials;
  std::vector<std::string> UnlockedSkins;
  std::string SelectedSkinId;
  bool NoAdsPurchased = false;
  bool IsAnyPurchaseDone = false;
  std::vector<SavedDailyData> SavedDailyDatas;
  std::vector<SavedOfferData> ShowingOffers;
  std::vector<SavedOfferData> LockedOffers;
  bool BaseHealed = false;
  // The ally drone was bought with an offer.
  bool DronePurchased = false;
  // Every store product bought, in order (a product bought twice is listed twice).
  std::vector<std::string> PurchasedProducts;

  bool operator==(const SaveInfo&) const = default;
};

}  // namespace data
