// The home state: where the camp stands before the first enemy-held state is won. It has no
// waves and no flag, only its own tower points (saved with the rest of the towers) and the
// camp tower-point template used while the camp is home.
#pragma once

#include <string>
#include <vector>

#include "campaign/IState.h"
#include "data/IStateSaveView.h"
#include "platform/core/Component.h"

namespace campaign {

class PlayerStateView : public platform::core::Component, public IState, public data::IStateSaveView {
 public:
  // Designer fields.
  std::string id;
  int order = 0;
  std::vector<platform::core::GameObject*> towerPoints;
  std::vector<platform::core::GameObject*> winShowingObjects;
  shared::Prefabs campTowerPointType = shared::Prefabs::CampTowerPoint_Default;

  const std::string& Id() const override { return id; }
  int Order() const override { return order; }
  shared::Prefabs CampTowerPointType() const override { return campTowerPointType; }
  const std::vector<platform::core::GameObject*>& TowerPoints() const override { return towerPoints; }
  const std::vector<platform::core::GameObject*>& WinShowingObjects() const override { return winShowingObjects; }
  // The home state has no attack waves.
  const std::vector<platform::core::GameObject*>& AttackWaveObjects() const override;

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace campaign
