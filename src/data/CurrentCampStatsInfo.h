// Saved upgrade stage of one camp stat. One entry per camp stat, created at load from the
// camp's upgrade tables; the camp's running price lives in SaveInfo::SavedCampUpgradePrice,
// so SavedPrice stays 0.
#pragma once

#include "shared/SharedEnums.h"

namespace data {

struct CurrentCampStatsInfo {
  shared::CampStatsType Type = shared::CampStatsType::HitPoints;
  int StageNum = 0;
  int SavedPrice = 0;

  bool operator==(const CurrentCampStatsInfo&) const = default;
};

}  // namespace data
