// The campaign map: the home state, the enemy-held states in play order, and how won states
// change their look.
#pragma once

#include <string>
#include <vector>

#include "data/BaseOptions.h"

namespace data {

// Material swap applied to a won state's objects (materials are named in the material library).
struct WinLoseMaterialInfo {
  std::string WinMaterial;
  std::string LoseMaterial;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("WinMaterial", WinMaterial);
    v.Field("LoseMaterial", LoseMaterial);
  }
};

class StatesOptions : public BaseOptions {
 public:
  platform::core::GameObject* PlayerState = nullptr;  // carries the home state's view
  platform::core::GameObject* PropsContainer = nullptr;
  std::vector<platform::core::GameObject*> EnemyStates;  // each carries an enemy-held state's view
  int ShowRateUsAfterStateNum = 0;
  float TowerPointShowingTime = 0;
  std::vector<WinLoseMaterialInfo> MaterialReplacingInfos;

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace data
