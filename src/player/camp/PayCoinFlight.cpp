/*
 * Animates a borrowed coin with one tween per axis, all of equal length, and gives it back when
 * the vertical one ends. LaunchFromSoldier only works out the start point and then relies on
 * Launch. No balance or price is touched here.
 */
#include "player/camp/PayCoinFlight.h"

#include <algorithm>

#include "data/CommonOptions.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "player/soldier/IPlayer.h"
#include "shared/IHapticService.h"
#include "shared/IPayCoinSource.h"

namespace player {

bool PayCoinFlight::Launch(platform::tween::TweenManager& tweens, shared::IPayCoinSource& source, const glm::vec3& from,
                           platform::core::Transform& parent, const platform::core::Transform& target, float speed,
                           shared::IHapticService* haptics) {
  platform::core::GameObject* coin = source.TakePayCoin();
  if (!coin) return false;
  platform::core::Transform& t = coin->transform();
  t.SetParent(&parent, true);
  t.SetPosition(from);
  coin->SetActive(true);
  // Read once at launch, so a target that moves during the flight is not followed.
  const glm::vec3 to = target.position();
  // Five units at speed 10 take 0.5 seconds. The floor of 0.05 covers a start that lies on the
  // target, and a speed of zero or less gets a fixed 0.3 instead of a division by it.
  const float duration = speed > 0 ? std::max(0.05f, glm::length(to - from) / speed) : 0.3f;
  using platform::tween::Ease;
  tweens.MoveX(t, to.x, duration).SetEase(Ease::InOutSine);
  tweens.MoveZ(t, to.z, duration).SetEase(Ease::InOutSine);
  // One callback is enough because the three tweens share a duration, and it returns the coin just
  // once. It holds the source by reference and the haptics by pointer, so both must outlive the
  // flight.
  tweens.MoveY(t, to.y, duration).SetEase(Ease::InBack).OnComplete([&source, coin, haptics] {
    if (haptics) haptics->Vibrate(shared::HapticType::LightImpact);
    source.ReturnPayCoin(*coin);
  });
  return true;
}

void PayCoinFlight::LaunchFromSoldier(platform::tween::TweenManager& tweens, shared::IPayCoinSource& source,
                                      const data::CommonOptions& common, platform::core::Transform& parent,
                                      const platform::core::GameObject* target, float speed,
                                      shared::IHapticService* haptics) {
  platform::core::GameObject* soldier = common.PlayerObject();
  const IPlayer* player = soldier ? soldier->GetComponent<IPlayer>() : nullptr;
  const platform::core::Transform* from = player ? player->PayPoint() : nullptr;
  if (!from || !target) return;
  Launch(tweens, source, from->position(), parent, target->transform(), speed, haptics);
}

}  // namespace player
