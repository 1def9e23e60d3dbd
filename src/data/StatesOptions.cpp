/*
 * Binds the campaign's state options into the injector under their own type, and pairs each member
 * with its text name for a field visitor, which finds the members through those names.
 */
#include "data/StatesOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void StatesOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<StatesOptions>(this);
}

void StatesOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("PlayerState", PlayerState);
  v.Field("PropsContainer", PropsContainer);
  v.Field("EnemyStates", EnemyStates);
  v.Field("ShowRateUsAfterStateNum", ShowRateUsAfterStateNum);
  v.Field("TowerPointShowingTime", TowerPointShowingTime);
  v.Field("MaterialReplacingInfos", MaterialReplacingInfos);
}

}  // namespace data
