#include "autopilot/PopupButtonChooser.h"

#include <string_view>

namespace autopilot {

namespace {

// In order of preference. "AdSkipButton" is missing on purpose: skipping pays nothing, and
// so is every button that spends money ("BuyButton", "StoreBuyButton").
constexpr std::string_view kCloseAd = "AdCloseButton";
// The store's card and the review card: cancel a purchase, acknowledge its answer, no review.
constexpr std::string_view kCards[] = {"StoreCancelButton", "StoreOkButton", "ReviewCloseButton"};
// The shop's free daily deals; each goes away once taken.
constexpr std::string_view kDaily = "DailyButton";
constexpr std::string_view kVideoButtons[] = {"RewardButton", "ReviveButton"};
constexpr std::string_view kContinue = "ContinueButton";
constexpr std::string_view kNoThanks = "NoThanksButton";

const ScenePicture::Button* Find(const ScenePicture& picture, std::string_view name) {
  for (const ScenePicture::Button& b : picture.buttons)
    if (b.name == name && b.interactable) return &b;
  return nullptr;
}

}  // namespace

const ScenePicture::Button* PopupButtonChooser::Choose(const ScenePicture& picture) {
  if (!picture.popupOpen) {
    videoButtonsTapped.clear();
    return nullptr;
  }
  if (const auto* b = Find(picture, kCloseAd)) return b;
  for (std::string_view name : kCards)
    if (const auto* b = Find(picture, name)) return b;
  // A card that is up but not yet answerable hides everything under it.
  for (const ScenePicture::Button& b : picture.buttons)
    if (b.name == "StoreBuyButton") return nullptr;
  if (const auto* b = Find(picture, kDaily)) return b;
  for (std::string_view name : kVideoButtons) {
    const auto* b = Find(picture, name);
    if (b && !videoButtonsTapped.count(b->name)) {
      videoButtonsTapped.insert(b->name);
      return b;
    }
  }
  // A video is playing over the popup: its buttons wait until it is closed.
  for (const ScenePicture::Button& b : picture.buttons)
    if (b.name == "AdSkipButton") return nullptr;
  if (const auto* b = Find(picture, kContinue)) return b;
  return Find(picture, kNoThanks);
}

}  // namespace autopilot
