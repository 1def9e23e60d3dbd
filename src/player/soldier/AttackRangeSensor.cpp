/*
 * Passes trigger enter, stay and exit events straight to a listener it does not own. Events that
 * arrive while it is inactive are dropped, not kept for later.
 */
#include "player/soldier/AttackRangeSensor.h"

#include "player/soldier/IAttackRangeListener.h"

namespace player {

void AttackRangeSensor::OnTriggerEnter(platform::core::GameObject& other) {
  if (listener && isActiveAndEnabled()) listener->OnRangeEnter(other);
}

void AttackRangeSensor::OnTriggerStay(platform::core::GameObject& other) {
  if (listener && isActiveAndEnabled()) listener->OnRangeStay(other);
}

void AttackRangeSensor::OnTriggerExit(platform::core::GameObject& other) {
  if (listener && isActiveAndEnabled()) listener->OnRangeExit(other);
}

}  // namespace player
