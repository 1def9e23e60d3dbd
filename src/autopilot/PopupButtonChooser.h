// Which button the pilot taps while a popup or an advertisement covers the screen: it closes
// an advertisement as soon as it may, takes a rewarded video when one is offered (the double
// reward, the revive, a free shop deal), takes the shop's free daily deals, otherwise says
// "No thanks" once that button works, and continues past hints. It cancels the store's
// purchase card and closes the review card; it never buys anything, never skips a rewarded
// video and taps each video button once per popup.
#pragma once

#include <set>
#include <string>

#include "autopilot/ScenePicture.h"

namespace autopilot {

class PopupButtonChooser {
 public:
  // The button to tap now, or null to wait. Remembers video buttons it chose.
  const ScenePicture::Button* Choose(const ScenePicture& picture);

 private:
  std::set<std::string> videoButtonsTapped;
};

}  // namespace autopilot
