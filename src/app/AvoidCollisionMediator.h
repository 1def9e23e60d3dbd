// Shows the avoid-collision hint and records in the save that it has been seen, so that a
// player gets it once.
#pragma once

#include "app/AvoidCollisionView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace data {
class DataManager;
}

namespace app {

class AvoidCollisionMediator : public shared::BaseScenePopupMediator {
 public:
  AvoidCollisionView* view = nullptr;

  void Inject(platform::ioc::Injector& in);
  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;

 private:
  void Show();

  data::DataManager* dataManager = nullptr;
};

}  // namespace app
