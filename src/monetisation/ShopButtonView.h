// The HUD button that opens the shop. A press tells its mediator.
#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"

namespace platform::ui {
class Button;
}

namespace monetisation {

class ShopButtonView : public platform::ioc::View {
 public:
  platform::ioc::Signal<> OnClick;
  platform::ui::Button* button = nullptr;  // null: the Button on this object

  void SetShown(bool shown);
  bool IsShown() const;
  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewAwake() override;
};

}  // namespace monetisation
