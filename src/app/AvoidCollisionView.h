// The hint after the first enemy hit on the soldier: walking into enemies hurts, keep your
// distance and let the gun work. Its continue button closes it.
#pragma once

#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
}

namespace app {

class AvoidCollisionView : public shared::BaseScenePopupView {
 public:
  platform::ui::Button* continueButton = nullptr;

  void Init() override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace app
