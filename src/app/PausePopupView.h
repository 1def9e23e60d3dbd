// The pause dialog: while it is open the game stands still (its scene sets pauseGame); its
// continue button closes it and time runs again.
#pragma once

#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
}

namespace app {

class PausePopupView : public shared::BaseScenePopupView {
 public:
  platform::ui::Button* continueButton = nullptr;

  void Init() override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace app
