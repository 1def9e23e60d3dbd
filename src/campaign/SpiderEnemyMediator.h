// The spider's mediator: a spider shot dead sends its children onto the field (SpawnEnemySignal,
// each one unit away in a random direction) before the common death handling, so that the
// children join the attackers before the death is announced and a wave never ends on a spider.
// Dying by the camp, by its own attack or by the revive's kill-all leaves no children.
#pragma once

#include "campaign/BaseEnemyMediator.h"
#include "campaign/SpawnEnemyModel.h"
#include "campaign/SpiderEnemyView.h"

namespace shared {
struct SpawnEnemySignal;
}
namespace platform::core {
class Random;
}

namespace campaign {

class SpiderEnemyMediator : public BaseEnemyMediator {
 public:
  // Set by the context before injection.
  SpiderEnemyView* view = nullptr;

  BaseEnemyView* BaseView() const override { return view; }
  void Inject(platform::ioc::Injector& in);

  // How many children a death brings: min … max − 1; an empty range gives its minimum, and
  // never fewer than none.
  static int ChildrenCount(glm::ivec2 range, platform::core::Random& random);

 protected:
  void ProcessKillAll() override;
  void ProcessDead(shared::DamageSourceType sourceType) override;

 private:
  void SpawnChildren();

  shared::SpawnEnemySignal* spawnEnemySignal = nullptr;
  SpawnEnemyModel spawnModel;  // refilled for every child
};

}  // namespace campaign
