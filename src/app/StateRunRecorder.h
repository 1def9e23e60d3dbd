// Watches the game from outside, frame by frame, and keeps a StateRunRecord per attempt at a
// state: it follows the main context across reloads (a lost state reloads the main scene),
// listens to the signals of kills, wins and losses, and reads the coin balance, the camp's hit
// points and the soldier's life as the screen shows them. It never changes the game.
#pragma once

#include <optional>
#include <vector>

#include "app/StateRunRecord.h"
#include "platform/core/Object.h"
#include "platform/ioc/Connections.h"

namespace platform::core {
class World;
class Component;
}  // namespace platform::core

namespace campaign {
class StatesManager;
}
namespace progression {
class StatsHelper;
}
namespace data {
class DataManager;
class ICurrencyBalances;
class IGameModel;
class CommonOptions;
}  // namespace data

namespace app {

class MainContext;

class StateRunRecorder {
 public:
  explicit StateRunRecorder(platform::core::World& world) : world_(world) {}

  // Once per frame, after the frame ran.
  void Update();

  // Every attempt so far; the last may still be going.
  const std::vector<StateRunRecord>& Records() const { return records; }
  // States won since the run started.
  int StatesWon() const { return statesWon; }
  // How many states of the campaign are won, the save's included (as last seen).
  int CampaignStatesWon() const { return campaignStatesWon; }
  // The camp went down and the state was lost without a revival.
  bool CampLost() const { return campLostForGood; }
  // The campaign's enemy-held states as last seen; 0 before any campaign was up.
  int CampaignStateCount() const { return campaignStateCount; }

 private:
  MainContext* FindContext();
  void Attach(MainContext& context);
  void Open();
  void Close(bool won);
  StateRunRecord* Current();
  void ReadScreen();
  // The player's level and weapon into the record.
  void ReadPlayer(StateRunRecord& record);

  platform::core::World& world_;
  platform::core::WeakRef<platform::core::Component> root_;
  MainContext* context_ = nullptr;
  // Services of the attached context, gone with it.
  campaign::StatesManager* states_ = nullptr;
  int campaignStateCount = 0;
  data::ICurrencyBalances* balances = nullptr;
  data::IGameModel* model = nullptr;
  data::CommonOptions* common = nullptr;
  progression::StatsHelper* stats = nullptr;
  data::DataManager* dataManager = nullptr;
  platform::ioc::Connections connections;
  std::vector<StateRunRecord> records;
  double openedAt = 0;
  std::optional<int> lastSoft;
  std::optional<float> lastCampHp;
  bool soldierDead = false;
  bool campLost = false;
  bool opening = false;
  bool campLostForGood = false;
  int statesWon = 0;
  int campaignStatesWon = 0;
};

}  // namespace app
