// Runs when a state marked to reset progress is won: the player's level, XP, weapons, camp
// stats and soft coins go back to their start values (the campaign stays), the level number
// shown returns to 0, and the camp, player and XP displays reload from the reset record.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace platform::storage {
class PreferenceStore;
}
namespace app {
struct CampStatsUpdatedSignal;
struct PlayerStatsUpdatedSignal;
struct PlayerXpUpdatedSignal;
}  // namespace app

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
  app::CampStatsUpdatedSignal* campStatsUpdatedSignal = nullptr;
  app::PlayerStatsUpdatedSignal* playerStatsUpdatedSignal = nullptr;
  app::PlayerXpUpdatedSignal* playerXpUpdatedSignal = nullptr;
};

}  // namespace data
