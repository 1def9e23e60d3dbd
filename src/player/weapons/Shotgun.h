// A spreading gun: each shot fires a random number of pellets (minMaxFractions.x inclusive
// to .y exclusive), each a straight bullet along a different one of its spread directions
// (the children of directionsContainer, turned with the soldier's aim).
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "player/weapons/BaseWeapon.h"

namespace player {

class Shotgun : public BaseWeapon {
 public:
  platform::core::GameObject* directionsContainer = nullptr;
  glm::ivec2 minMaxFractions{3, 6};

  void Visit(platform::content::FieldVisitor& v) override;
  void Shoot(campaign::IEnemy* targetEnemy, const std::vector<campaign::IEnemy*>& enemiesInRange) override;

 private:
  std::vector<platform::core::Transform*> freeDirections;  // reused for every shot
};

}  // namespace player
