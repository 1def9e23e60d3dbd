// Connects the camp to the game: hits from OnPlayerCampAttackedSignal, the level's start and
// win, revival, camp stat changes and SpawnCampTowerPointsSignal; the pay spot's trigger events
// (the payment rule while the soldier stands there, enemies reaching the camp); a completed
// stage raises the saved camp stage and the next price. Publishes the camp as
// GameModel::PlayerCamp.
#pragma once

#include "campaign/ITriggerEventsListener.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"
#include "player/PlayerCampView.h"

namespace app {
struct CampStatsUpdatedSignal;
struct LevelPlayStartSignal;
struct OnPlayerCampAttackedSignal;
struct ProcessStateWinSignal;
struct ReviveBaseSignal;
struct SetHintDirectionSignal;
struct SpawnCampTowerPointsSignal;
}  // namespace app
namespace data {
class IGameModel;
}

namespace player {

class ICoinWallet;

class PlayerCampMediator : public platform::ioc::MediatorOf<PlayerCampView>, public campaign::ITriggerEventsListener {
 public:
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* EnemyTag = "Enemy";

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  void OnTriggerEnterEvent(platform::core::GameObject& other) override;
  void OnTriggerStayEvent(platform::core::GameObject& other) override;
  void OnTriggerExitEvent(platform::core::GameObject& other) override;

 private:
  void ProcessPlayerCampAttacked(float damage);
  void ProcessCampUpgraded();
  void ProcessCampHealed();
  void ResetPayDelay();
  void SetCampSavedPosition();

  data::IGameModel* gameModel = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  data::DataManager* dataManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  progression::StatsHelper* statsHelper = nullptr;
  ICoinWallet* wallet = nullptr;
  app::OnPlayerCampAttackedSignal* onPlayerCampAttacked = nullptr;
  app::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  app::ProcessStateWinSignal* processLevelWinSignal = nullptr;
  app::SpawnCampTowerPointsSignal* spawnCampTowerPointsSignal = nullptr;
  app::ReviveBaseSignal* reviveBaseSignal = nullptr;
  app::CampStatsUpdatedSignal* campStatsUpdatedSignal = nullptr;
  app::SetHintDirectionSignal* setHintDirectionSignal = nullptr;
  platform::ioc::Connections viewConnections;
};

}  // namespace player
