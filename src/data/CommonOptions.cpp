/*
 * Finds the main camera while binding the record as an injectable value, and exposes the other
 * scene references to the field visitor.
 */
#include "data/CommonOptions.h"

#include "platform/core/World.h"
#include "platform/ioc/Injector.h"

namespace data {

void CommonOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  // Clearing the old result lets a repeated binding search again, since the test below keeps the
  // first match.
  mainCamera = nullptr;
  world().ForEachObject([&](platform::core::GameObject& o) {
    // Inactive cameras are skipped, and the pointer stays null if no active object has the tag.
    if (!mainCamera && o.activeInHierarchy() && o.CompareTag("MainCamera")) mainCamera = &o;
  });
  injectionBinder.BindValue<CommonOptions>(this);
}

void CommonOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("CurrenciesContainer", CurrenciesContainer);
  v.Field("BulletsContainer", BulletsContainer);
  v.Field("CoinsPoolContainer", CoinsPoolContainer);
  v.Field("FxPoolContainer", FxPoolContainer);
  v.Field("SoundsContainer", SoundsContainer);
  v.Field("PlayerVirtualCamera", PlayerVirtualCamera);
  v.Field("CampVirtualCamera", CampVirtualCamera);
  v.Field("CampFollower", CampFollower);
  v.Field("CampBody", CampBody);
  v.Field("DestroyedCampBody", DestroyedCampBody);
  v.Field("TruckBody", TruckBody);
  v.Field("CampAnimator", CampAnimator);
  v.Field("PlayerAnimator", PlayerAnimator);
  v.Field("PlayerView", PlayerView);
}

}  // namespace data
