/*
 * Picks known buttons out of the objects passed to Visit one by one, and records where each is and
 * whether a tap would reach it. Visit appends to the picture, so Clear has to run before each new
 * pass. See does the tap test with a raycast at the button's centre, reusing one hit list between
 * calls.
 */
#include "autopilot/PopupButtonReader.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace autopilot {

namespace {

// Order does not matter here. Some names are listed although the chooser never taps them: seeing
// "AdSkipButton" or "StoreBuyButton" tells it to wait.
constexpr std::string_view kNames[] = {"RewardButton",  "ReviveButton",      "NoThanksButton", "ContinueButton",
                                       "AdCloseButton", "AdSkipButton",      "DailyButton",    "StoreCancelButton",
                                       "StoreOkButton", "ReviewCloseButton", "BuyButton",      "StoreBuyButton"};
// HUD buttons the pilot may press between popups; seeing them opens no popup.
constexpr std::string_view kShopButton = "ShopButton";
constexpr std::string_view kCoinsButton = "RewardedCoinsButton";

bool Named(const std::string& name) {
  for (std::string_view n : kNames)
    if (name == n) return true;
  return false;
}

}  // namespace

void PopupButtonReader::Visit(const platform::ui::EventSystem& events, const platform::core::GameObject& object,
                              ScenePicture& picture) {
  if (object.name == kShopButton || object.name == kCoinsButton) {
    if (auto* button = object.GetComponent<platform::ui::Button>())
      (object.name == kShopButton ? picture.shopButton : picture.coinsButton) = See(events, *button, hits);
  } else if (Named(object.name)) {
    if (auto* button = object.GetComponent<platform::ui::Button>()) {
      ScenePicture::Button seen = See(events, *button, hits);
      picture.buttons.push_back(seen);
      // Set even when the button cannot be tapped yet, so the chooser waits and keeps its memory
      // of tapped video buttons.
      picture.popupOpen = true;
    }
  }
}

ScenePicture::Button PopupButtonReader::See(const platform::ui::EventSystem& events, const platform::ui::Button& button,
                                            std::vector<platform::ui::RaycastResult>& hits) {
  const platform::core::GameObject& object = button.gameObject();
  auto* rect = object.GetComponent<platform::ui::RectTransform>();
  ScenePicture::Button seen;
  seen.name = object.name;
  seen.center = rect ? rect->screenRect().center() : glm::vec2(0.f);
  bool topmost = false;
  if (rect && object.activeInHierarchy()) {
    events.RaycastAll(seen.center, hits);
    // Only the topmost element takes a touch: the button must be it or lie above it.
    if (!hits.empty())
      for (const platform::core::GameObject* o = hits.front().gameObject; o; o = o->parent())
        if (auto* b = o->GetComponent<platform::ui::Button>(); b && b->isActiveAndEnabled()) {
          // Climbing from the topmost hit, the first enabled button decides: a label inside this
          // button counts as the button, while another button on top makes it untappable.
          topmost = b == &button;
          break;
        }
  }
  seen.interactable = topmost && button.IsInteractable();
  return seen;
}

void PopupButtonReader::Clear(ScenePicture& picture) {
  picture.buttons.clear();
  picture.popupOpen = false;
  picture.shopButton = {};
  picture.coinsButton = {};
}

}  // namespace autopilot
