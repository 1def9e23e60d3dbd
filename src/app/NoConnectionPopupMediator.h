// Shows the no-connection dialog as soon as its scene is shown.
#pragma once

#include "app/NoConnectionPopupView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace app {

class NoConnectionPopupMediator : public shared::BaseScenePopupMediator {
 public:
  NoConnectionPopupView* view = nullptr;

  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override {
    BaseScenePopupMediator::Init(sceneParameters);
    view->Show();
  }
};

}  // namespace app
