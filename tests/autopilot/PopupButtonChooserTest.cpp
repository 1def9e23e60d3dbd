// The popup rule on made-up screens: which button a player taps on each popup and
// advertisement, that a video is never skipped, and that each video button is tried once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autopilot/PopupButtonChooser.h"

namespace autopilot {
namespace {

ScenePicture Screen(std::vector<ScenePicture::Button> buttons) {
  ScenePicture p;
  // Has to be read before the move below empties the list. A screen without buttons therefore
  // counts as no popup.
  p.popupOpen = !buttons.empty();
  p.buttons = std::move(buttons);
  return p;
}
// Buttons made by On and Off share one position, so only the name and the enabled flag can decide
// a choice.
ScenePicture::Button On(const char* name) { return {name, {100, 200}, true}; }
ScenePicture::Button Off(const char* name) { return {name, {100, 200}, false}; }

struct Case {
  const char* name;
  ScenePicture screen;
  const char* expected;  // null: wait
};

// Each screen to a fresh chooser: the button it taps, or none.
template <size_t N>
void ExpectChoices(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // The chooser remembers which video buttons it has tried, so sharing one between cases would
    // let an earlier screen change a later answer.
    PopupButtonChooser chooser;
    const ScenePicture::Button* chosen = chooser.Choose(c.screen);
    if (!c.expected) {
      // The message is built only when the check fails, and then chosen is not null, so reading
      // its name is fine.
      EXPECT_EQ(chosen, nullptr) << c.name << ": " << chosen->name;
    } else {
      // A failed ASSERT returns from this helper, so the cases after it are not run.
      ASSERT_NE(chosen, nullptr) << c.name;
      EXPECT_EQ(chosen->name, c.expected) << c.name;
    }
  }
}

TEST(PopupButtonChooser, TapsWhatAPlayerWouldOnEachScreen) {
  // An enabled AdSkipButton marks a running video: the answer is to wait, even with NoThanksButton
  // enabled beneath it.
  const Case cases[] = {
      {"no popup", Screen({}), nullptr},
      {"win popup with a video", Screen({On("RewardButton"), On("NoThanksButton")}), "RewardButton"},
      {"win popup without a video", Screen({Off("RewardButton"), On("NoThanksButton")}), "NoThanksButton"},
      {"no thanks still fading in", Screen({Off("RewardButton"), Off("NoThanksButton")}), nullptr},
      {"lose popup with a video", Screen({On("ReviveButton"), Off("NoThanksButton")}), "ReviveButton"},
      {"lose popup without a video", Screen({Off("ReviveButton"), On("NoThanksButton")}), "NoThanksButton"},
      {"avoid-collision hint", Screen({On("ContinueButton")}), "ContinueButton"},
      {"advertisement that may be closed", Screen({On("AdCloseButton"), On("NoThanksButton")}), "AdCloseButton"},
      {"rewarded video playing", Screen({On("AdSkipButton"), Off("AdCloseButton")}), nullptr},
      {"video over the popup", Screen({On("AdSkipButton"), On("NoThanksButton")}), nullptr},
      {"interstitial counting down", Screen({Off("AdCloseButton")}), nullptr},
  };
  ExpectChoices(cases);
}

TEST(PopupButtonChooser, TriesEachVideoButtonOncePerPopup) {
  PopupButtonChooser chooser;
  const ScenePicture popup = Screen({On("RewardButton"), On("NoThanksButton")});
  // This first choice uses up the one try of RewardButton, so the same screen gives NoThanksButton
  // next. The empty screen then clears the memory, and the popup counts as new.
  ASSERT_NE(chooser.Choose(popup), nullptr);
  EXPECT_EQ(chooser.Choose(popup)->name, "NoThanksButton") << "the video failed: decline";
  EXPECT_EQ(chooser.Choose(Screen({})), nullptr);
  EXPECT_EQ(chooser.Choose(popup)->name, "RewardButton") << "a new popup, a new try";
}

TEST(PopupButtonChooser, OnTheShopAndTheStoreItTakesWhatIsFreeAndNeverPays) {
  // The order shown is daily gift, video, then decline, with BuyButton passed over each time.
  // While the store card is open its own buttons come first: with StoreCancelButton still disabled
  // he waits, although DailyButton is enabled.
  const Case cases[] = {
      {"shop with deals", Screen({On("BuyButton"), On("RewardButton"), On("DailyButton"), On("NoThanksButton")}),
       "DailyButton"},
      {"shop, dailies taken", Screen({On("BuyButton"), On("RewardButton"), On("NoThanksButton")}), "RewardButton"},
      {"offer popup", Screen({On("BuyButton"), On("NoThanksButton")}), "NoThanksButton"},
      {"store asks to confirm", Screen({On("StoreBuyButton"), On("StoreCancelButton"), On("NoThanksButton")}),
       "StoreCancelButton"},
      {"store card still opening", Screen({On("StoreBuyButton"), Off("StoreCancelButton"), On("DailyButton")}),
       nullptr},
      {"store tells a failure", Screen({On("StoreOkButton"), On("NoThanksButton")}), "StoreOkButton"},
      {"review card over the win popup", Screen({On("ReviewCloseButton"), On("RewardButton")}), "ReviewCloseButton"},
  };
  ExpectChoices(cases);
}

}  // namespace
}  // namespace autopilot
