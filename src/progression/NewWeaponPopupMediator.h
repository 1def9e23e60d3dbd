// Opens the new-weapon popup with the weapon it was given (a const data::WeaponInfo*).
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
