// The small pause button in the corner of the play screen; a press tells its mediator.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"

namespace platform::ui {
class Button;
}

namespace app {

class PauseButtonView : public platform::ioc::View {
 public:
  platform::ui::Button* button = nullptr;
  platform::ioc::Signal<> OnClick;

  // The button's object on or off (the shop hides it while open).
  void Show();
  void Hide();

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;
};

}  // namespace app
