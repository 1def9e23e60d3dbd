// The full-screen offer popup (the starter pack and the special offers): one offer panel and
// a close button. The mediator fills the panel; a close tap hides the popup.
#pragma once

#include "shared/popups/BaseScenePopupView.h"

namespace platform::ui {
class Button;
}

namespace monetisation {

class BaseOffer;

class BaseOfferPopupView : public shared::BaseScenePopupView {
 public:
  platform::ui::Button* closeButton = nullptr;
  BaseOffer* offerPanel = nullptr;

  void Init() override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace monetisation
