// Puts a pile of coins on the ground where a request asks: a copy of the pile template,
// turned at random about the vertical axis, at the pickups' height, filled from the request
// before it becomes active (so the pile scatters its coins with the right values).
#pragma once

#include "platform/ioc/Command.h"

namespace shared {
class PrefabsManager;
struct SpawnCurrencyModel;
}  // namespace shared
namespace platform::ioc {
class Injector;
}
namespace data {
class CommonOptions;
class EnemyOptions;
}  // namespace data

namespace economy {

class SpawnCurrencyCommand : public platform::ioc::Command {
 public:
  shared::SpawnCurrencyModel* Data = nullptr;

  void Inject(platform::ioc::Injector& in);
  void Execute() override;

 private:
  shared::PrefabsManager* prefabsManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
};

}  // namespace economy
