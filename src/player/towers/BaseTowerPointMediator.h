// Wires a tower point to the game: its id from the state's order and its place among its
// siblings, its saved stage, the payment rule while the soldier stands on its build or upgrade
// spot, TowerUpgradedSignal after each bought stage, and hiding points the camp has left behind
// after a win. TowerPointMediator only names its view type for the binding; CampTowerPointMediator
// also gives the camp's points ids of their own.
#pragma once

#include <string>

#include "campaign/ITriggerEventsListener.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/Mediator.h"

namespace shared {
class ICoinWallet;
struct ProcessStateWinSignal;
struct TowerUpgradedSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace campaign {
class StatesManager;
}
namespace data {
class DataManager;
class PlayerOptions;
struct SavedTowerInfo;
}  // namespace data

namespace player {

class BaseTowerPointView;

class BaseTowerPointMediator : public platform::ioc::Mediator, public campaign::ITriggerEventsListener {
 public:
  static constexpr const char* PlayerTag = "Player";

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  void OnTriggerEnterEvent(platform::core::GameObject&) override {}
  void OnTriggerStayEvent(platform::core::GameObject& other) override;
  void OnTriggerExitEvent(platform::core::GameObject& other) override;

  // Set by the context before Inject (a derived point view converts to it).
  BaseTowerPointView* view = nullptr;

 protected:
  // The id the save keeps the point under, given the order of the state that holds it.
  virtual std::string PointId(int stateOrder) const;
  // An id that earlier saves kept the point under, read when PointId has no entry; empty when
  // there is none.
  virtual std::string FormerPointId(int /*stateOrder*/) const { return {}; }

 private:
  void CalculatePointId();
  const data::SavedTowerInfo* FindSavedTower() const;
  int StateOrder() const;
  void ProcessStateWin();
  void ProcessTowerUpgraded();
  void UpdatePointState();

  shared::ICoinWallet* wallet = nullptr;
  campaign::StatesManager* statesManager = nullptr;
  data::DataManager* dataManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::ProcessStateWinSignal* processStateWinSignal = nullptr;
  shared::TowerUpgradedSignal* towerUpgradedSignal = nullptr;
  platform::ioc::Connections viewConnections;
};

}  // namespace player
