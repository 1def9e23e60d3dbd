/*
 * Forwards a pointer test to the event system with a mask that has only bit 31 set.
 */
#include "app/GameHelper.h"

#include "platform/ui/EventSystem.h"

namespace app {

bool GameHelper::IsPointerOverUIObject(const platform::ui::EventSystem& events, const glm::vec2& screenPoint) {
  return events.IsPointerOverUI(screenPoint, 1u << UIAllowMovementLayer);
}

}  // namespace app
