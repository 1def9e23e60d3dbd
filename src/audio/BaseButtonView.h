// A small interface button as a view: Init connects its button's click to OnClickSignal,
// which the button's mediator listens to.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"

namespace platform::ui {
class Button;
}

namespace audio {

class BaseButtonView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnClickSignal;
  platform::ui::Button* button = nullptr;

  // Without a button it logs "No button script!" and stays dead; calling it again connects
  // nothing more.
  virtual void Init();

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  bool connected = false;
};

}  // namespace audio
