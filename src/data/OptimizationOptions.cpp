/*
 * Binds the loaded distances and spin settings as one shared instance and names each field for the
 * visitor. The axes start as unit vectors along Z for coins and Y for money, until the visitor
 * replaces them.
 */
#include "data/OptimizationOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void OptimizationOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<OptimizationOptions>(this);
}

void OptimizationOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("EnemyStatesEnablingDistance", EnemyStatesEnablingDistance);
  v.Field("WinStatesEnablingDistance", WinStatesEnablingDistance);
  v.Field("AlwaysEnableMaxStatesCount", AlwaysEnableMaxStatesCount);
  v.Field("CoinsRotatingSpeed", CoinsRotatingSpeed);
  v.Field("CoinsRotatingAxis", CoinsRotatingAxis);
  v.Field("MoneyRotatingSpeed", MoneyRotatingSpeed);
  v.Field("MoneyRotatingAxis", MoneyRotatingAxis);
}

}  // namespace data
