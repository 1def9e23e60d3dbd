// A save record with every member away from its default and every list filled, for round
// trips through the JSON text and the save file.
#pragma once

#include "data/SaveInfo.h"

namespace testing_support {

// The result of FromParts is dereferenced without a check, so callers must pass parts that form a
// real date and time. The kind is fixed to Local, and the offset is what differs between the dates
// below.
inline data::DateTime Date(int y, int mo, int d, int h, int mi, int s, long long fraction, int offset) {
  return *data::DateTime::FromParts(y, mo, d, h, mi, s, fraction, data::DateTimeKind::Local, offset);
}

inline data::SaveInfo FullSaveInfo(const std::string& bundleId) {
  using namespace data;
  SaveInfo info(bundleId);
  info.PlayerUpgradingStage = 3;
  info.CampStatsInfos = std::vector<CurrentCampStatsInfo>{{shared::CampStatsType::HitPoints, 4, 0}};
  info.SavedTowerInfos = {{"tp_home_1", 2, 150}, {"tp_state2_3", 1, 0}};
  info.SavedStates = {{"State_1", 5}, {"State_2", 2}};
  info.SelectedWeaponId = "Shotgun";
  info.SavedWeaponInfos =
      std::vector<SavedWeaponInfo>{{"Assault", 2, true}, {"Shotgun", 0, true}, {"Minigun", 1, false}};
  // This value has no exact float form, so a round trip has to bring back the same nearest float.
  info.PlayerXp = 1234.56f;
  info.SoftCount = 98765;
  info.HardCount = 42;
  info.SavedCampUpgradePrice = 310;
  info.IsLastAdRewarded = true;
  info.LastInterDate = Date(2024, 5, 1, 18, 30, 5, 2500000, 120);
  // Edge values together: a leap day, the last second before midnight, a fraction of seven nines
  // and a negative offset.
  info.LastRewardedDate = Date(2024, 2, 29, 23, 59, 59, 9999999, -210);
  info.ProgressResetted = true;
  info.AvoidCollisionPopupShown = true;
  info.Vibrations = false;
  info.Sounds = false;
  info.Music = false;
  // Basic stands twice with another entry between, so storage that removes duplicates or sorts
  // would not give back an equal record.
  info.DoneTutorials = {shared::TutorialType::Basic, shared::TutorialType::Basic_CurrencyCollecting,
                        shared::TutorialType::Basic};
  // The escapes are the three UTF-8 bytes of one non-ASCII character, so the text must survive
  // more than plain ASCII.
  info.UnlockedSkins = {"Desert", "Night \xE2\x98\x85"};
  info.SelectedSkinId = "Desert";
  info.NoAdsPurchased = true;
  info.IsAnyPurchaseDone = true;
  info.SavedDailyDatas = {{shared::CurrencyType::Hard, 5, Date(2024, 5, 2, 0, 0, 0, 0, 60), true},
                          {shared::CurrencyType::Soft, 500, Date(2024, 5, 2, 9, 15, 0, 1, 60), false}};
  info.ShowingOffers = {{"StarterPack", true, Date(2024, 5, 1, 10, 0, 0, 0, 0), Date(2024, 5, 3, 10, 0, 0, 0, 0)}};
  info.LockedOffers = {{"NoAds", false, Date(2024, 4, 1, 8, 0, 0, 0, 330), Date(2024, 4, 1, 8, 0, 0, 0, 330)}};
  info.BaseHealed = true;
  return info;
}

}  // namespace testing_support
