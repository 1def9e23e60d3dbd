#include "progression/NewWeaponPopupMediator.h"

#include "data/WeaponInfo.h"
#include "shared/Debugger.h"

namespace progression {

void NewWeaponPopupMediator::Init(const std::any& sceneParameters) {
  BaseScenePopupMediator::Init(sceneParameters);
  if (const auto* info = std::any_cast<const data::WeaponInfo*>(&sceneParameters); info && *info)
    view->SetWeaponName((*info)->Name);
  else
    shared::Debugger::LogError("NewWeaponPopupMediator -> Opened without a weapon");
  view->Show();
}

}  // namespace progression
