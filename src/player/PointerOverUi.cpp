/*
 * Asks the event system about a screen point, passing the allow-movement layer as a bit mask.
 */
#include "player/PointerOverUi.h"

#include "app/GameHelper.h"
#include "platform/ui/EventSystem.h"

namespace player {

// For layer 31 the mask is 0x80000000; the unsigned literal allows a shift into the top bit.
bool PointerOverUi(const platform::ui::EventSystem& events, const glm::vec2& screenPoint) {
  return events.IsPointerOverUI(screenPoint, 1u << app::GameHelper::UIAllowMovementLayer);
}

}  // namespace player
