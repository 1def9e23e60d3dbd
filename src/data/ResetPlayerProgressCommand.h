// Runs when a state marked to reset progress is won: the player's level, XP, weapons, camp
// stats and soft coins go back to their start values (the campaign stays), the level number
// shown returns to 0, and the camp, player and XP displays reload from the reset record.
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
struct CampStatsUpdatedSignal;
struct PlayerStatsUpdatedSignal;
struct PlayerXpUpdatedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace platform::storage {
class PreferenceStore;
}

namespace data {

class DataManager;
class ICurrencyBalances;

class ResetPlayerProgressCommand : public platform::ioc::Command {
 public:
  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  DataManager* dataManager = nullptr;
  ICurrencyBalances* currencyManager = nullptr;  // optional until the currency service exists
  platform::storage::PreferenceStore* preferences = nullptr;
  shared::CampStatsUpdatedSignal* campStatsUpdatedSignal = nullptr;
  shared::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  shared::PlayerXpUpdatedSignal* playerXpUpdatedSignal = nullptr;
};

}  // namespace data
