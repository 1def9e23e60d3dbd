// Adds a kill's experience to the save record and, when the experience level rises, celebrates
// once (analytics, the level-up burst on the soldier, the sound) and offers the first weapon that
// the level just reached makes available. Always tells the experience displays afterwards.
// The save file is written by the facade's next save, not here.
#pragma once

#include "platform/ioc/Command.h"

namespace platform::ioc {
class Injector;
}
namespace platform::routines {
class RoutineRunner;
}
namespace shared {
class ISoundsService;
class IViewsManager;
class PrefabsManager;
struct PlayerXpUpdatedSignal;
}  // namespace shared
namespace data {
class CommonOptions;
class DataManager;
class PlayerOptions;
struct SaveInfo;
class WeaponInfo;
}  // namespace data
namespace analytics {
class EventsManager;
}

namespace progression {

class StatsHelper;

class AddPlayerXpCommand : public platform::ioc::Command {
 public:
  float Amount = 0;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

  // The weapon to offer on reaching 0-based `newLevel`: the first in the list whose displayed
  // unlock level is the one just reached and that the save has no record of; null if none.
  static const data::WeaponInfo* WeaponReachedAt(const data::PlayerOptions& options, const data::SaveInfo& save,
                                                 int newLevel);

 private:
  void CelebrateLevelUp();
  void CheckIsNewWeaponUnlocked(int newLevel);

  data::DataManager* dataManager = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  StatsHelper* statsHelper = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::PlayerXpUpdatedSignal* playerXpUpdatedSignal = nullptr;
  analytics::EventsManager* eventsManager = nullptr;
  data::PlayerOptions* playerOptions = nullptr;
  shared::IViewsManager* viewsManager = nullptr;
  platform::routines::RoutineRunner* routineRunner = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
};

}  // namespace progression
