// Connects the camp to the game: hits from OnPlayerCampAttackedSignal, the level's start and
// win, revival, camp stat changes and SpawnCampTowerPointsSignal; the pay spot's trigger events
// (the payment rule while the soldier stands there, enemies reaching the camp); a completed
// stage raises the saved camp stage and the next price. Publishes the camp as
// GameModel::PlayerCamp.
#pragma once

#include "campaign/ITriggerEventsListener.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"
#include "player/camp/PlayerCampView.h"

namespace shared {
class ICoinWallet;
struct CampStatsUpdatedSignal;
struct LevelPlayStartSignal;
struct OnPlayerCampAttackedSignal;
struct ProcessStateWinSignal;
struct ReviveBaseSignal;
struct SetHintDirectionSignal;
struct SpawnCampTowerPointsSignal;
}  // namespace shared
namespace data {
class IGameModel;
}
namespace analytics {
class EventsManager;
}

namespace player {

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
  analytics::EventsManager* eventsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  progression::StatsHelper* statsHelper = nullptr;
  shared::ICoinWallet* wallet = nullptr;
  shared::OnPlayerCampAttackedSignal* onPlayerCampAttacked = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  shared::ProcessStateWinSignal* processLevelWinSignal = nullptr;
  shared::SpawnCampTowerPointsSignal* spawnCampTowerPointsSignal = nullptr;
  shared::ReviveBaseSignal* reviveBaseSignal = nullptr;
  shared::CampStatsUpdatedSignal* campStatsUpdatedSignal = nullptr;
  shared::SetHintDirectionSignal* setHintDirectionSignal = nullptr;
  platform::ioc::Connections viewConnections;
};

}  // namespace player
