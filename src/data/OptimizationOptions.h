// Distances within which states stay enabled, and the spin of coin pickups.
#pragma once

#include <glm/glm.hpp>

#include "data/BaseOptions.h"

namespace data {

class OptimizationOptions : public BaseOptions {
 public:
  float EnemyStatesEnablingDistance = 0;
  float WinStatesEnablingDistance = 0;
  int AlwaysEnableMaxStatesCount = 0;
  float CoinsRotatingSpeed = 0;
  glm::vec3 CoinsRotatingAxis{0, 0, 1};
  float MoneyRotatingSpeed = 0;
  glm::vec3 MoneyRotatingAxis{0, 1, 0};

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace data
