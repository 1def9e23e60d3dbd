// Press animation values of buttons; bound with the other records though no one reads it.
#pragma once

#include "data/BaseOptions.h"

namespace data {

class ButtonOptions : public BaseOptions {
 public:
  float ScalingValue() const { return scalingValue; }
  float ScalingTime() const { return scalingTime; }

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  float scalingValue = 0;
  float scalingTime = 0;
};

}  // namespace data
