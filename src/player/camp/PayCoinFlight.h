// One paid coin's flight from the soldier's pay point to the spot he pays at: across in
// in-out-sine, up and over in in-back, at the pay speed; the coin returns to its pool when it
// lands with a light tap. The accounting never waits for it. The paying view lends its tween manager.
#pragma once

#include <glm/glm.hpp>

namespace shared {
class IHapticService;
class IPayCoinSource;
}  // namespace shared
namespace platform::core {
class GameObject;
class Transform;
}  // namespace platform::core
namespace platform::tween {
class TweenManager;
}
namespace data {
class CommonOptions;
}

namespace player {

class PayCoinFlight {
 public:
  // Takes a coin from source at from (world), parents it under parent and flies it to target.
  // False when there is no coin: the payment still counts.
  static bool Launch(platform::tween::TweenManager& tweens, shared::IPayCoinSource& source, const glm::vec3& from,
                     platform::core::Transform& parent, const platform::core::Transform& target, float speed,
                     shared::IHapticService* haptics = nullptr);
  // The same from the soldier's pay point; quietly nothing without a soldier or a target.
  static void LaunchFromSoldier(platform::tween::TweenManager& tweens, shared::IPayCoinSource& source,
                                const data::CommonOptions& common, platform::core::Transform& parent,
                                const platform::core::GameObject* target, float speed,
                                shared::IHapticService* haptics = nullptr);
};

}  // namespace player
