/*
 * Swaps a video button into its waiting look, checks for a rewarded video before each further
 * frame of waiting, and puts the usual look back when one is ready. If one is ready at the start,
 * the loop is skipped. With no ads manager the wait ends only when the routine is stopped.
 */
#include "shared/popups/RewardedButtonWait.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/routines/Wait.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shared/IAdsManager.h"

namespace shared {

namespace {

// The parts are taken by value, so the routine keeps its own copy after Run returns; ads and world
// are plain pointers and must outlive it.
platform::routines::Routine Waiting(RewardedButtonWait parts, const IAdsManager* ads,
                                    const platform::core::World* world) {
  // Held weakly: the popup's scene may be unloaded under the routine's owner's feet.
  platform::core::WeakRef<platform::ui::Button> button(parts.button);
  platform::core::WeakRef<platform::core::GameObject> loading(parts.loadingIcon);
  platform::core::WeakRef<platform::core::GameObject> adIcon(parts.adIcon);
  platform::core::WeakRef<platform::ui::Text> label(parts.label);
  // Kept because the loop may overwrite the label; the original text goes back at the end.
  const std::string labelText = parts.label ? parts.label->text : std::string();

  if (loading) loading->SetActive(true);
  if (adIcon) adIcon->SetActive(false);
  if (button) button->interactable = false;
  float waited = 0, angle = 0;
  while (!(ads && ads->IsRewaredeAvailalble())) {
    co_await platform::routines::WaitForNextFrame();
    // Without a world no time passes: the icon stands still and the label never changes, but the
    // polling goes on.
    const float dt = world ? world->time().unscaledDeltaTime : 0.f;
    waited += dt;
    // At 100 degrees per second, a frame of 0.02 seconds turns the icon by 2 degrees.
    angle -= RewardedButtonWait::LoadingIconSpeed * dt;  // clockwise, about the screen's normal
    if (loading) loading->transform().SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    if (label && waited >= parts.noVideoDelay) label->text = RewardedButtonWait::NoVideoText;
  }
  if (loading) loading->SetActive(false);
  if (adIcon) adIcon->SetActive(true);
  if (button) button->interactable = true;
  if (label) label->text = labelText;
}

}  // namespace

platform::routines::Routine RewardedButtonWait::Run(const IAdsManager* ads, const platform::core::World* world) const {
  return Waiting(*this, ads, world);
}

}  // namespace shared
