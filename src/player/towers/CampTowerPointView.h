// A tower point the camp spawns around itself (CampTowerPoint_* templates). Besides the base
// point it turns to rotationY and moves its upgrade spot to the side the camp's placement
// node faces, so that the spot is reachable whatever the camp's orientation.
#pragma once

#include "player/towers/BaseTowerPointView.h"

namespace player {

class CampTowerPointView : public BaseTowerPointView {
 public:
  float rotationY = 0;
  platform::core::GameObject* upgradeSpot = nullptr;

  // directionNode: the camp's placement node whose forward gives the upgrade spot's side.
  void InitTriggerPosition(platform::core::Transform& directionNode);

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace player
