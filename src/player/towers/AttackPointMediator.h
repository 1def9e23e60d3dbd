// Starts a state's attack from its attack point: only the point of the state where the camp
// stands is shown (and the next one once a win has moved it); the soldier entering it starts the fill, leaving empties
// it, and the full fill dispatches StartAttackSignal (once: the point is spent).
#pragma once

#include "campaign/ITriggerEventsListener.h"
#include "platform/ioc/MediatorOf.h"
#include "player/towers/AttackPointView.h"

namespace shared {
struct LevelPlayStartSignal;
struct StartAttackSignal;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace campaign {
class StatesManager;
}
namespace data {
class RemoteConfigOptions;
}
namespace shared {
class IAdsManager;
class ISoundsService;
}  // namespace shared
namespace analytics {
class EventsManager;
}

namespace player {

class AttackPointMediator : public platform::ioc::MediatorOf<AttackPointView>, public campaign::ITriggerEventsListener {
 public:
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* AttackStartInterPlacement = "attack_start";

  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  void OnTriggerEnterEvent(platform::core::GameObject& other) override;
  void OnTriggerStayEvent(platform::core::GameObject&) override {}
  void OnTriggerExitEvent(platform::core::GameObject& other) override;

 private:
  void ProcessPointFillDone();
  void ProcessLevelPlayStart();
  bool IsInCampState() const;
  void StartListening();

  campaign::StatesManager* statesManager = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  data::RemoteConfigOptions* remoteConfigOptions = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  bool listening = false;
};

}  // namespace player
