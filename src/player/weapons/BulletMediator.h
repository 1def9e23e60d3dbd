// Picks the next enemy of a chaining bullet: asked by the view after a hit, it launches the
// bullet at the nearest attacking enemy within reach that the bullet has not hit yet, or
// sends the bullet back to its pool when there is none.
#pragma once

#include "platform/ioc/MediatorOf.h"
#include "player/weapons/BulletView.h"

namespace platform::ioc {
class Injector;
}
namespace data {
class IGameModel;
}

namespace player {

class BulletMediator : public platform::ioc::MediatorOf<BulletView> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override;

  void FindNextTarget();

 private:
  data::IGameModel* gameModel = nullptr;
};

}  // namespace player
