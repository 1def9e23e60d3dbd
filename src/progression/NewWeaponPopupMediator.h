// Opens the new-weapon popup with the weapon it was given (a const data::WeaponInfo*, as the
// experience command passes it); without one it logs the fault and shows the card anyway.
#pragma once

#include "progression/NewWeaponPopupView.h"
#include "shared/popups/BaseScenePopupMediator.h"

namespace progression {

class NewWeaponPopupMediator : public shared::BaseScenePopupMediator {
 public:
  NewWeaponPopupView* view = nullptr;

  void Inject(platform::ioc::Injector& in) { BaseScenePopupMediator::Inject(in); }
  shared::BaseScenePopupView* BasePopupView() const override { return view; }
  void Init(const std::any& sceneParameters) override;
};

}  // namespace progression
