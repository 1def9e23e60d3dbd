// Whether a screen point is over the interface for play purposes: any element under it
// counts, except those on the allow-movement layer (31), which let touches through to the game.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {
class EventSystem;
}

namespace player {

bool PointerOverUi(const platform::ui::EventSystem& events, const glm::vec2& screenPoint);

}  // namespace player
