/*
 * Tests a screen point against the interface, ignoring one pass-through layer.
 */
#include "shared/GameHelper.h"

#include "platform/ui/EventSystem.h"

namespace shared {

bool GameHelper::IsPointerOverUIObject(const platform::ui::EventSystem& events, const glm::vec2& screenPoint) {
  // The unsigned 1 keeps the shift into bit 31 out of the sign bit.
  return events.IsPointerOverUI(screenPoint, 1u << UIAllowMovementLayer);
}

}  // namespace shared
