// Opens the pause dialog as soon as its scene is shown.
#pragma once

#include "app/PausePopupView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace app {

class PausePopupMediator : public shared::BaseScenePopupMediator {
 public:
  PausePopupView* view = nullptr;

  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;
};

}  // namespace app
