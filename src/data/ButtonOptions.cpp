/*
 * Binds the record under its own type and hands its two scaling values to the field visitor.
 */
#include "data/ButtonOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void ButtonOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<ButtonOptions>(this);
}

void ButtonOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("scalingValue", scalingValue);
  v.Field("scalingTime", scalingTime);
}

}  // namespace data
