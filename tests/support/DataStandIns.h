// Stand-ins for the services the data facade reads through interfaces, for test scenes that do
// not build the real ones: empty balances, the campaign at a fixed state, no weapon unlocked
// by level. The facade needs them bound (a missing binding is a wiring fault), not what they say.
#pragma once

#include <string>

#include "data/ICampaignProgress.h"
#include "data/ICurrencyBalances.h"
#include "data/IWeaponUnlockRule.h"

namespace test_support {

struct ZeroBalances : data::ICurrencyBalances {
  int GetCurrency(shared::CurrencyType) const override { return 0; }
  void ResetCoinsProgress() override {}
};

struct FixedCampaignProgress : data::ICampaignProgress {
  int stateNum = 0;
  int CurrentEnemyStateNum() const override { return stateNum; }
  std::string CurrentEnemyStateId() const override { return "State_" + std::to_string(stateNum + 1); }
  int CurrentEnemyStateOrder() const override { return stateNum; }
};

struct NoWeaponUnlocks : data::IWeaponUnlockRule {
  bool IsWeaponUnlocked(const std::string&) const override { return false; }
};

}  // namespace test_support
